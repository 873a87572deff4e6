/*
 * Plays a composite action as a series of timed steps without ever sleeping. A start is checked,
 * its steps are prepared and stored in run_ with the time of the first one, and those already due
 * go out at once. After that the owner has to call run_composite_steps again by the time that
 * next_due gives. Each step checks the target anew, since the window may have changed between two
 * steps. An empty run_ means idle, and finishing, failing and being cancelled all lead back to it.
 */
#include "app/sequencer/composite_runner.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::composite"};

using composite_step::Mouse;

// What keeps the composite's mouse steps from being played now.
std::optional<ActionError> check_mouse_steps(const CompositeAction& composite, const InstantSender& sender) {
    std::vector<Mouse> steps;
    for (const CompositeStep& step : composite.steps) {
        if (const auto* mouse = std::get_if<Mouse>(&step)) steps.push_back(*mouse);
    }
    // A composite without mouse steps needs neither the focus nor a certain window size, so it
    // passes here.
    if (steps.empty()) return std::nullopt;
    if (!std::ranges::all_of(steps, &Mouse::is_marked)) return ActionError::CompositeNotCalibrated;
    if (!sender.is_focused()) return ActionError::CompositeNeedsFocus;
    // Every mouse step carries the client size that its point belongs to, so a single step with
    // another size refuses the whole composite.
    if (!std::ranges::all_of(steps, [&](const Mouse& step) { return sender.has_size(step.client_size); })) {
        return ActionError::CompositeWindowResized;
    }
    return std::nullopt;
}

bool send_step(KeyChord chord, const InstantSender& sender) {
    return sender.tap(chord);
}

bool send_step(const Mouse& step, const InstantSender& sender) {
    // Checked again although the start did so, because the window can be resized during the waits
    // between steps.
    if (!sender.has_size(step.client_size)) return false;
    if (step.action == CompositeMouseAction::LeftClick) return sender.click(step.point, ClickButton::Left);
    if (step.action == CompositeMouseAction::RightClick) return sender.click(step.point, ClickButton::Right);

    // Whatever is not a click only moves the cursor. A failed move counts as a step not sent,
    // which ends the run.
    const auto moved = move_cursor_to_client_point(sender.guard.window, step.point);
    if (!moved) logger.warn("falha ao mover mouse em ação composta", {{"err", moved.error()}});
    return moved.has_value();
}

void log_discard(std::string_view message, std::uint32_t id, std::string_view reason) {
    logger.debug(message, {{"event", "COMPOSITE_DISCARD"}, {"composite_id", id}, {"reason", reason}});
}

}  // namespace

void CompositeRunner::start_composite(std::uint32_t id, const InstantSender& sender) {
    const CompositeAction* composite = sender.config.composite_action_by_id(id);
    if (composite == nullptr) {
        log_discard("disparo de composta ignorado: ID não existe na configuração atual", id, "unknown_id");
        return;
    }
    // A running composite is neither replaced nor followed by a queued one: the second trigger is
    // dropped, even for the same id.
    if (run_) {
        logger.debug("disparo de composta ignorado: outra composta em execução",
                     {{"composite_id", id}, {"active_id", run_->id}});
        return;
    }
    // Comes before anything is sent, so a refused composite never stops halfway.
    if (const auto refusal = check_mouse_steps(*composite, sender)) {
        context_.report_discard(*refusal);
        return;
    }
    PreparedSteps prepared = prepare_steps(*composite, sender.config);
    // A composite can have steps and still end up empty here, for example when it holds only waits
    // or catalog actions without a key.
    if (prepared.steps.empty()) {
        log_discard("ação composta sem passos executáveis", id, "composite_empty");
        context_.report_discard(ActionError::CompositeEmpty);
        return;
    }

    if (prepared.uses_mouse) sender.hold_lure();
    logger.info("ação composta iniciada", {{"event", "COMPOSITE_STARTED"},
                                           {"composite_id", id},
                                           {"name", composite->name},
                                           {"steps", prepared.steps.size()},
                                           {"skipped_empty", prepared.skipped},
                                           {"uses_mouse", prepared.uses_mouse}});
    // Read before prepared is moved into the run, since its steps are gone from here afterwards.
    const Instant first_due = Clock::now() + prepared.steps.front().delay;
    run_ = CompositeRun{id, composite->name, sender.guard, std::move(prepared), first_due};
    run_composite_steps();
}

void CompositeRunner::run_composite_steps() {
    // Sends steps until one lies in the future. Each due time is counted from the clock and not
    // from the planned time, so a late call shifts the remaining steps instead of bunching them. A
    // send that ends at 1030 ms with a next delay of 50 ms makes the next step due at 1080 ms.
    while (run_ && run_->next_due <= Clock::now()) {
        // Refers into run_, so it must not be used once run_ is reset.
        const auto& steps = run_->prepared.steps;
        const bool last = run_->next_index + 1 == steps.size();
        if (const auto reason = play_next_step(*run_)) {
            if (!last) cancel_composite(*reason);  // after the last step nothing is left to cancel
            // Needed when the last step fails. After cancel_composite the run is already gone and
            // this changes nothing.
            run_.reset();
        } else if (!last) {
            // From the end of the send, which may have waited for the shortcut's own modifier to go.
            run_->next_due = Clock::now() + steps[++run_->next_index].delay;
        } else {
            logger.info("ação composta concluída",
                        {{"event", "COMPOSITE_FINISHED"}, {"composite_id", run_->id}});
            run_.reset();
        }
    }
}

std::optional<std::string_view> CompositeRunner::play_next_step(const CompositeRun& run) const {
    // The sender works on the current configuration, while the keys and delays stay those prepared
    // at the start. config must stay alive as long as the sender that refers to it.
    const auto config = context_.engine.config.load();
    const InstantSender sender{context_, *config, run.guard};
    // One mouse step makes the focus a condition for all steps of the composite, its keys
    // included. A composite of keys alone only needs its guard to hold.
    if (run.prepared.uses_mouse) {
        if (!sender.is_focused()) {
            context_.report_discard(ActionError::CompositeNeedsFocus);
            return "focus_lost";
        }
        // Asked for anew at each step, so the hold does not depend on how long the composite runs.
        sender.hold_lure();
    } else if (!context_.target_focus_state(run.guard)) {
        log_discard("passo de composta descartado: janela-alvo perdida", run.id, "target_lost");
        return "target_lost";
    }

    const PreparedStep& step = run.prepared.steps[run.next_index];
    if (std::visit([&](const auto& input) { return send_step(input, sender); }, step.input)) {
        return std::nullopt;
    }
    log_discard("passo de composta não enviado: cancelando sequência", run.id, "send_failed");
    return "send_failed";
}

// Steps already sent cannot be taken back; only the remaining ones are dropped.
void CompositeRunner::cancel_composite(std::string_view reason) {
    if (!run_) return;
    logger.info("ação composta cancelada", {{"event", "COMPOSITE_CANCELLED"},
                                            {"composite_id", run_->id},
                                            {"name", run_->name},
                                            {"reason", reason}});
    run_.reset();
}

std::optional<Instant> CompositeRunner::next_due() const {
    return run_ ? std::optional(run_->next_due) : std::nullopt;
}

}  // namespace trevale
