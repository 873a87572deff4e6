#include "app/sequencer/instant_send.hpp"

#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"
#include "base/saturating.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::instant"};

}  // namespace

bool InstantSender::is_focused() const {
    return context.target_focus_state(guard) == DeliveryMode::focused();
}

bool InstantSender::has_size(ClientSize size) const {
    const auto rect = context.tracker.client_rect_for(guard.window, guard.tracker_generation);
    return rect && size.matches_client_rect(*rect);
}

bool InstantSender::tap(KeyChord chord) const {
    const TargetCheck check = [this] { return context.target_focus_state(guard); };
    if (!wait_for_modifier_release(chord.modifiers, check, "instant_tap")) return false;

    const auto tapped = context.key_sender.tap(chord, config.fine_tuning.key_hold_ms, check);
    if (tapped) return true;

    const bool busy = tapped.error().is<Win32Error::InputBusy>();
    if (busy || tapped.error().is<Win32Error::InputCancelled>()) {
        logger.debug("envio instantâneo descartado: alvo perdido ou macro ocupado",
                     {{"event", "INSTANT_DISCARD"},
                      {"key", debug_text(chord)},
                      {"err", busy ? "InputBusy" : "InputCancelled"}});
    } else {
        logger.warn("falha ao enviar ação instantânea",
                    {{"key", debug_text(chord)}, {"err", tapped.error()}});
        context.report_discard(ActionError::SendFailed);
    }
    return false;
}

bool InstantSender::click(Point point, ClickButton button) const {
    if (!is_focused()) {
        logger.debug("clique descartado: jogo sem foco ou alvo perdido",
                     {{"event", "INSTANT_DISCARD"}, {"reason", "no_focused_delivery"}});
        return false;
    }
    const TargetCheck check = [this] { return context.target_focus_state(guard); };
    if (!wait_for_modifier_release({}, check, "instant_click")) return false;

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
