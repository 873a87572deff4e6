/*
 * Sends one key press or mouse click to the window in the request's guard. The caller learns only
 * whether it went out: the reason for a refusal goes to the log, and a failed send also goes to
 * the player's display. Focus and window size are not remembered, because either can change
 * between two calls.
 */
#include "app/sequencer/instant_send.hpp"

#include "app/sequencer/guarded_tap.hpp"
#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"
#include "base/saturating.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::instant"};

constexpr TapLog tap_log{
    .logger = logger,
    .context = "instant_tap",
    .dropped_event = "INSTANT_DISCARD",
    .dropped_message = "envio instantâneo descartado: alvo perdido ou macro ocupado",
    .failed_message = "falha ao enviar ação instantânea",
};

}  // namespace

bool InstantSender::is_focused() const {
    return context.target_focus_state(guard) == DeliveryMode::focused();
}

bool InstantSender::has_size(ClientSize size) const {
    // A missing rectangle counts as a mismatch, so a lost window never passes for the right size.
    const auto rect = context.tracker.client_rect_for(guard.window, guard.tracker_generation);
    return rect && size.matches_client_rect(*rect);
}

bool InstantSender::tap(KeyChord chord) const {
    const auto tapped = guarded_tap(context, chord, config.fine_tuning.key_hold_ms, guard, tap_log);
    if (!tapped && tapped.error() == NoTap::Failed) context.report_discard(ActionError::SendFailed);
    return tapped.has_value();
}

bool InstantSender::click(Point point, ClickButton button) const {
    if (!is_focused()) {
        logger.debug("clique descartado: jogo sem foco ou alvo perdido",
                     {{"event", "INSTANT_DISCARD"}, {"reason", "no_focused_delivery"}});
        return false;
    }
    // No modifier is wanted with a click, so a held Ctrl, Alt or Shift delays it, by roughly 120
    // ms at most.
    if (!wait_for_modifier_release(context, {}, guard, "instant_click")) return false;

    const auto clicked = click_client_point(guard.window, point, button);
    if (clicked) return true;
    logger.warn("falha ao clicar sobre a janela-alvo", {{"err", clicked.error()}});
    context.report_discard(ActionError::SendFailed);
    return false;
}

void InstantSender::hold_lure(std::uint64_t after_ms) const {
    context.shared.hold_lure(saturating_add(after_ms, config.lure.pause_after_action_ms));
}

}  // namespace trevale
