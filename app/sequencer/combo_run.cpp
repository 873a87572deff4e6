/*
 * Plays the simple combo and, after a delay, the post-combo that follows it. trigger filters a
 * request, plays it on the calling thread and schedules the follow-up only if every key went out.
 * tick plays the follow-up once it is due, refreshes the display and returns how long the thread
 * may sleep. post_combo_ and the shared post_combo_pending flag must change together, which is why
 * cancelling goes through cancel_post_combo.
 */
#include "app/sequencer/combo_run.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "app/sequencer/taps.hpp"
#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::combo"};

constexpr Duration idle_refresh = 1s;
// The countdown shows tenths of a second, so it is repainted as often.
constexpr Duration countdown_refresh = 100ms;

HudVisuals combo_visuals(std::string status, std::string badge, std::string next_line, HudTone tone) {
    HudVisuals visuals;
    visuals.title = "Trevale";
    visuals.status = std::move(status);
    visuals.badge = std::move(badge);
    visuals.next_line = std::move(next_line);
    visuals.badge_class = tone;
    return visuals;
}

HudVisuals idle_visuals(const EngineState& engine) {
    if (engine.config.load()->active_mode_readiness(engine.controller_enabled).ready) {
        return combo_visuals("Combo Simples", "PRONTO", "Aguardando comando", HudTone::Ready);
    }
    return combo_visuals("Combo Simples", "CONFIG", "Falta configurar", HudTone::Attention);
}

HudVisuals countdown_visuals(Duration remaining) {
    // Rounded to the nearest tenth: 1249 ms reads "1,2s" and 1250 ms "1,3s".
    const auto tenths = (to_ms(remaining) + 50) / 100;
    return combo_visuals(fmt::format("Revive em {},{}s", tenths / 10, tenths % 10), "PÓS-COMBO",
                         "Novo combo cancela o agendamento", HudTone::Alert);
}

}  // namespace

void ComboRun::trigger(const sequencer_command::TriggerCombo& trigger) {
    // A request whose guard no longer holds is only logged, while an empty combo is reported as
    // discarded.
    if (!context_.holds(trigger.guard)) {
        logger.debug("combo descartado: janela-alvo perdida ou geração cancelada",
                     {{"event", "COMBO_DISCARD"}, {"reason", "no_sequence_delivery"}});
        return;
    }
    const auto config = context_.engine.config.load();
    const auto steps =
        collect_keyed_combo_actions(config->normal_combo.immediate_steps, config->fine_tuning.step_ms());
    if (steps.empty()) {
        context_.report_discard(ActionError::ComboEmpty);
        return;
    }
    // It waited in the queue while the last combo played: a double press, not a wish for another combo.
    if (trigger.issued_ms < last_end_ms_) {
        logger.debug(
            "Combo Simples ignorado: clique emitido durante o combo anterior",
            {{"event", "COMBO_DISCARD"}, {"issued_ms", trigger.issued_ms}, {"reason", "combo_busy"}});
        return;
    }

    // Done after the checks, so a rejected request leaves a pending post-combo in place.
    cancel_post_combo();
    const bool played = play(
        steps, trigger.guard,
        combo_visuals("Executando combo...", "COMBO", "Disparando sequência imediata", HudTone::Sending));
    // Set even when the combo was cut short. If it ends at 1800, a request issued at 1500 is
    // dropped later, and one issued at 1800 plays.
    last_end_ms_ = context_.shared.now_ms();
    if (played) schedule_post_combo(*config, trigger.guard);
}

Duration ComboRun::tick() {
    // Playing empties post_combo_, so the same tick then goes on to the idle display.
    if (post_combo_ && Clock::now() >= post_combo_->due) play_post_combo();
    if (!post_combo_) {
        publish(idle_visuals(context_.engine));
        return idle_refresh;
    }
    publish(countdown_visuals(time_until(post_combo_->due)));
    // With 3 s left the thread wakes after 100 ms, and with 40 ms left after 40, so the revive is
    // not late by a refresh.
    return std::min(time_until(post_combo_->due), countdown_refresh);
}

void ComboRun::cancel_post_combo() {
    post_combo_.reset();
    context_.shared.post_combo_pending = false;
}

void ComboRun::interrupt_cancelled_post_combo() {
    // The guard keeps the generation of its trigger. While that is still the current one, nothing
    // was cancelled and the schedule stands.
    if (!post_combo_ || post_combo_->guard.generation == context_.generation) return;
    cancel_post_combo();
    context_.report_discard(ActionError::ComboInterrupted);
}

bool ComboRun::play(std::span<const ComboStep> steps, const DeliveryGuard& guard,
                    const HudVisuals& visuals) const {
    context_.shared.sequence_running = true;
    const bool played = run_combo_steps(steps, guard, visuals);
    context_.shared.sequence_running = false;
    if (!played) context_.report_discard(ActionError::ComboInterrupted);
    return played;
}

bool ComboRun::run_combo_steps(std::span<const ComboStep> steps, const DeliveryGuard& guard,
                               const HudVisuals& visuals) const {
    // Read once, so a configuration saved during the combo does not change the hold between its
    // steps.
    const auto hold_ms = context_.engine.config.load()->fine_tuning.key_hold_ms;
    std::optional<Instant> pressed_at;
    for (const auto& step : steps) {
        // The first step's delay is skipped. Later ones count from the previous press, so
        // repainting is absorbed: with a delay of 200 ms and 15 ms spent on the display, 185
        // remain.
        if (pressed_at && !wait_cancellable(context_, *pressed_at + from_ms(step.delay_ms), guard)) {
            return false;
        }
        pressed_at = tap_guarded_key_at(context_, step.key, hold_ms, guard);
        if (!pressed_at) {
            logger.debug("passo do combo interrompido", {{"event", "COMBO_DISCARD"}, {"step", step.name}});
            return false;
        }
        // Not before the first key, which the player is waiting for: repainting the display would delay it.
        publish(visuals);
    }
    return true;
}

void ComboRun::schedule_post_combo(const Config& config, const DeliveryGuard& guard) {
    const auto& combo = config.normal_combo;
    auto steps = collect_keyed_combo_actions(combo.post_combo_steps, config.fine_tuning.step_ms());
    // A delay of 0 turns the post-combo off.
    if (steps.empty() || combo.revive_after_ms == 0) return;
    // The delay runs from the end of the combo. The trigger's own guard is kept, so what cancels
    // that delivery also stops the revive.
    post_combo_ = PostCombo{std::move(steps), Clock::now() + from_ms(combo.revive_after_ms), guard};
    context_.shared.post_combo_pending = true;
}

void ComboRun::play_post_combo() {
    // Moved out first, because cancel_post_combo destroys what post_combo_ holds while play still
    // needs the steps and the guard. The caller must have checked that it is set.
    const PostCombo post_combo = std::move(*post_combo_);
    cancel_post_combo();
    play(post_combo.steps, post_combo.guard,
         combo_visuals("Executando pós-combo...", "REVIVE", "Disparando sequência agendada",
                       HudTone::Sending));
}

void ComboRun::publish(HudVisuals visuals) const {
    // The lure state is filled in here, so the builders above need not know it.
    visuals.lure_active = context_.shared.lure_active;
    context_.engine.publish_sequencer_visuals(std::move(visuals));
}

}  // namespace trevale
