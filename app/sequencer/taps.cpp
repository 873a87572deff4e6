/*
 * Presses the sequencer's keys in order, with the gaps between them, for one guarded request. Each
 * press goes through `tap_guarded_key_at`, which shows a failed send to the player. The sequences
 * chain such taps with `&&` or an early return, so a lost target or a cancelled request leaves the
 * remaining keys unsent. A false or empty result therefore does not mean that nothing was pressed:
 * earlier keys may already have reached the game.
 */
#include "app/sequencer/taps.hpp"

#include "app/sequencer/guarded_tap.hpp"
#include "app/sequencer/waiting.hpp"

namespace trevale {
namespace {

constexpr TapLog tap_log{
    .logger = Logger{"trevale_app_lib::sequencer::combo"},
    .context = "combo_tap",
    .dropped_event = "COMBO_DISCARD",
    .dropped_message = "passo do combo descartado: alvo perdido ou macro ocupado",
    .failed_message = "falha ao enviar tecla da sequência",
};

bool tap(const SequencerContext& context, const Config& config, KeyChord chord, const DeliveryGuard& guard) {
    return tap_guarded_key(context, chord, config.fine_tuning.key_hold_ms, guard).has_value();
}

// A key that is not set takes no time either.
bool tap_then_wait(const SequencerContext& context, const Config& config,
                   const std::optional<KeyChord>& chord, std::uint64_t wait_ms, const DeliveryGuard& guard) {
    if (!chord) return true;
    const auto pressed_at = tap_guarded_key_at(context, *chord, config.fine_tuning.key_hold_ms, guard);
    // The gap runs from the press, not from the release: a press at 1000 ms with a gap of 80 ends
    // at 1080, even if the key was held for 30 of them. The guard is asked again afterwards,
    // because the wait notices cancellation and shutdown but not a changed window.
    return pressed_at && wait_cancellable(context, *pressed_at + from_ms(wait_ms), guard) &&
           context.holds(guard);
}

}  // namespace

std::optional<Instant> tap_guarded_key_at(const SequencerContext& context, KeyChord chord,
                                          std::uint64_t hold_ms, const DeliveryGuard& guard) {
    const auto pressed_at = guarded_tap(context, chord, hold_ms, guard, tap_log);
    if (pressed_at) return *pressed_at;
    // A dropped tap is an ordinary end for a request, so only a failed one is shown.
    if (pressed_at.error() == NoTap::Failed) context.show_error(ActionError::SendFailed);
    return std::nullopt;
}

std::optional<std::uint64_t> tap_guarded_key(const SequencerContext& context, KeyChord chord,
                                             std::uint64_t hold_ms, const DeliveryGuard& guard) {
    if (!tap_guarded_key_at(context, chord, hold_ms, guard)) return std::nullopt;
    return context.shared.now_ms();
}

bool call_first_member(const SequencerContext& context, const Config& config,
                       const std::optional<DeliveryGuard>& guard) {
    return guard && config.general.active_mode != MacroMode::SimpleCombo &&
           tap(context, config, config.rotations.call_keys.front(), *guard);
}

bool tap_entered_support_keys(const SequencerContext& context, const Config& config,
                              const DeliveryGuard& guard) {
    const auto [pokestop, medicine] = config.rotations.entered_support_keys(config.utility_keys);
    return tap_then_wait(context, config, pokestop, config.fine_tuning.step_ms(), guard) &&
           tap_then_wait(context, config, medicine, config.fine_tuning.skill_gap_ms(), guard);
}

std::optional<std::uint64_t> tap_combo_with_support(const SequencerContext& context, const Config& config,
                                                    const DeliveryGuard& guard) {
    const auto& combo_key = config.utility_keys.combo_key;
    // Checked before the support keys, so that without a combo key nothing at all is pressed.
    if (!combo_key) return std::nullopt;
    for (const auto& key :
         config.rotations.combo_support_keys(config.general.active_mode, config.utility_keys)) {
        if (!tap_then_wait(context, config, key, config.fine_tuning.step_ms(), guard)) return std::nullopt;
    }
    return tap_guarded_key(context, *combo_key, config.fine_tuning.key_hold_ms, guard);
}

bool tap_two_keys(const SequencerContext& context, const Config& config, const SupportKeys& keys,
                  const DeliveryGuard& guard) {
    const auto& [first, second] = keys;
    // Without a second key there is no gap to keep. Two unset keys count as success, since nothing
    // had to be sent.
    if (!second) return !first || tap(context, config, *first, guard);
    return tap_then_wait(context, config, first, config.fine_tuning.step_ms(), guard) &&
           tap(context, config, *second, guard);
}

}  // namespace trevale
