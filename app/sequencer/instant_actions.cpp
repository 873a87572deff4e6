/*
 * Runs the thread that carries out instant commands, from the lure to captures and composites.
 * Each round of the loop first notices cancellations, then does delayed work that has fallen due,
 * and then waits for a command until the next due time. A command passes the check of its guard
 * before the overload of act for its type carries it out. Whatever needs a pause between two
 * inputs is stored with a due time instead of being slept through, so other commands are served
 * meanwhile. A change of the generation counter clears all of this stored work at once.
 */
#include "app/sequencer/instant_actions.hpp"

#include <algorithm>
#include <expected>
#include <optional>
#include <utility>

#include "app/sequencer/composite_runner.hpp"
#include "app/sequencer/instant_send.hpp"
#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::instant"};

namespace command = instant_command;

void log_discard(std::string_view message, std::string_view reason) {
    logger.debug(message, {{"event", "INSTANT_DISCARD"}, {"reason", reason}});
}

// The first failing check gives the reason, so a lure that is both disabled and not calibrated is
// reported as disabled. The move key is required only when the lure does not use the left click.
std::optional<ActionError> lure_refusal(const InstantSender& sender) {
    const LureConfig& lure = sender.config.lure;
    const ClientSize calibrated = sender.config.calibration.client_size;
    if (!lure.enabled) return ActionError::LureDisabled;
    if (!calibrated.is_positive()) return ActionError::LureNotCalibrated;
    if (!sender.has_size(calibrated)) return ActionError::LureWindowResized;
    if (!lure.poke_move_key && !lure.use_left_click) return ActionError::LureMissingPokeMoveKey;
    return std::nullopt;
}

// The renew point is checked before the whole calibration, so that the player learns which of the
// two parts is missing.
std::optional<ActionError> guild_daily_refusal(const InstantSender& sender) {
    const GuildDailyConfig& daily = sender.config.guild_daily;
    if (!daily.renew_point_valid()) return ActionError::GuildDailyNotCalibrated;
    if (!daily.is_calibrated()) return ActionError::GuildDailyMissingConfirm;
    if (!sender.has_size(daily.client_size)) return ActionError::GuildDailyWindowResized;
    if (!sender.is_focused()) return ActionError::GuildDailyNeedsFocus;
    return std::nullopt;
}

// Mouse captures and directional target changes rely on this check too, so they need the lure's
// calibration even when the lure is disabled.
bool lure_point_usable(Point point, const InstantSender& sender) {
    const ClientSize calibrated = sender.config.calibration.client_size;
    return sender.is_focused() && sender.has_size(calibrated) && point_in_client(calibrated, point);
}

// Takes the set ball keys in turn.
class BallRotation {
public:
    // `balls` has a key. A ball that was not thrown keeps its turn.
    void throw_next(const BallKeys& balls, const InstantSender& sender) {
        // The loop ends only at a slot with a key, hence the precondition. With three slots of
        // which 0 and 2 are set, a throw from 0 moves the turn to 1; the next call skips that,
        // throws 2 and moves the turn to (2 + 1) % 3 = 0.
        for (std::size_t slot = next_slot_;; slot = (slot + 1) % balls.size()) {
            const auto& key = balls[slot];
            if (!key) continue;
            if (sender.tap(*key)) next_slot_ = (slot + 1) % balls.size();
            return;
        }
    }

private:
    std::size_t next_slot_ = 0;
};

// An input to be sent later. It keeps the guard of the command that asked for it, so a
// cancellation or a lost window in between stops it as well.
struct Pending {
    DeliveryGuard guard;
    Instant due;
};

struct PendingConfirmation : Pending {
    GuildDailyConfig daily;  // as it was at the first click
};

template <class Item>
std::optional<Item> take_if_due(std::optional<Item>& item) {
    // The item is cleared before the caller acts on it, so delayed work is tried once and not
    // repeated when it fails.
    return item && item->due <= Clock::now() ? std::exchange(item, std::nullopt) : std::nullopt;
}

// The fields belong to the thread that is in run and need no lock. What other threads may see is
// kept in context_.shared.
class InstantActions {
public:
    explicit InstantActions(const InstantContext& context) : context_(context), composite_(context) {}

    void run() {
        while (!context_.engine.shutting_down) {
            // Has to come before the delayed work, or an input from before the cancellation could
            // still go out in this round.
            notice_cancellation();
            confirm_guild_daily();
            tap_after_lure();
            composite_.run_composite_steps();

            const auto message = wait_command(context_.commands, context_.waiter, timeout());
            if (!message) {
                // Any other error, such as a wait that ran out, just starts the next round, where
                // the work that is due gets done.
                if (message.error() == NoCommand::Disconnected) return;
            } else if (std::holds_alternative<command::Shutdown>(message->command)) {
                return;
            } else {
                handle(*message);
            }
        }
    }

private:
    // The earliest due time decides: with a composite step due in 40 ms and a confirmation in 300
    // ms the wait is 40 ms. Instant::max() stands for nothing scheduled, and the result is then a
    // wait without a limit.
    std::optional<Duration> timeout() const {
        Instant due = composite_.next_due().value_or(Instant::max());
        if (confirmation_) due = std::min(due, confirmation_->due);
        if (lure_off_tap_) due = std::min(due, lure_off_tap_->due);
        return due == Instant::max() ? std::nullopt : std::optional(time_until(due));
    }

    void notice_cancellation() {
        // Compares with the generation seen last, so several cancellations since then are handled
        // as one.
        const std::uint64_t generation = context_.generation;
        if (std::exchange(seen_generation_, generation) == generation) return;
        release_pending_mouse_button();
        // Whoever cancelled has done this too, but a toggle under way may have come after.
        context_.shared.lure_active = false;
        confirmation_.reset();
        lure_off_tap_.reset();
        composite_.cancel_composite("cancelled");
    }

    void confirm_guild_daily() {
        const auto pending = take_if_due(confirmation_);
        if (!pending) return;
        const auto config = context_.engine.config.load();
        const InstantSender sender{context_, *config, pending->guard};
        const GuildDailyConfig& daily = pending->daily;
        // The second click goes out only if the calibration is still the one used for the first,
        // because the confirm point belongs to it.
        if (!sender.is_focused() || config->guild_daily != daily || !sender.has_size(daily.client_size)) {
            logger.debug("confirmação do Guild Daily cancelada após mudança de janela ou calibração");
        } else if (sender.click(daily.confirm_pos, ClickButton::Left)) {
            logger.info("Guild Daily: renovar e confirmar enviados",
                        {{"event", "GUILD_DAILY"}, {"clicks", 2}});
        }
    }

    void tap_after_lure() {
        const auto pending = take_if_due(lure_off_tap_);
        if (!pending) return;
        // The key is looked up now and not when the lure was switched off, so a change made in
        // between counts. Without a key nothing is tapped.
        const auto config = context_.engine.config.load();
        if (const auto key = config->utility_keys.pokestop_key) {
            InstantSender{context_, *config, pending->guard}.tap(*key);
        }
    }

    void handle(const InstantMessage& message) {
        // Handled before the guard is looked at, since this command may come without one.
        if (std::holds_alternative<command::CancelComposite>(message.command)) {
            composite_.cancel_composite("config_updated");
            return;
        }
        // A cancellation may have come during the wait. Without this second look the command would
        // meet old state, for example a leftover confirmation_ that makes TriggerGuildDaily do
        // nothing.
        notice_cancellation();
        if (!message.guard) return;
        // The command may have spent time in the queue, so its guard is checked now and not only
        // when it was stamped.
        if (!context_.target_focus_state(*message.guard)) {
            logger.debug("comando instantâneo descartado: janela-alvo perdida ou geração cancelada",
                         {{"event", "INSTANT_DISCARD"},
                          {"command", debug_text(message.command)},
                          {"reason", "no_delivery"}});
            return;
        }
        logger.trace("",
                     {{"event", "INSTANT_DISPATCH"}, {"queue_us", (Clock::now() - message.sent_at) / 1us}});
        const auto config = context_.engine.config.load();
        const InstantSender sender{context_, *config, *message.guard};
        // The type of the command selects the overload, so a new command has to get its own act
        // before this compiles.
        std::visit([&](const auto& action) { act(action, sender); }, message.command);
    }

    void act(command::ToggleLure /*command*/, const InstantSender& sender) {
        // Reads and clears the flag in one step. Switching off therefore works whatever the
        // configuration says, and only switching on can be refused.
        if (context_.shared.lure_active.exchange(false)) {
            lure_off_tap_ = {sender.guard, Clock::now() + from_ms(sender.config.fine_tuning.step_ms())};
            logger.info("modo LURE desativado");
        } else if (const auto refusal = lure_refusal(sender)) {
            context_.report_discard(*refusal);
            return;
        } else {
            context_.shared.lure_active = true;
            // Switching the lure on again before the delayed tap is due drops that tap.
            lure_off_tap_.reset();
            logger.info("modo LURE ativado");
        }
        // The sequencer publishes the lure's state to the display.
        context_.sequencer.post(sequencer_command::ConfigChanged{});
        context_.engine.wake_coordinator();
    }

    void act(command::LureStep step, const InstantSender& sender) const {
        const SequencerShared& shared = context_.shared;
        // Unlike a refused toggle, a step that does not fit is ignored without a message to the
        // player.
        if (!shared.lure_active || shared.lure_is_held_back() || !lure_point_usable(step.target, sender)) {
            return;
        }
        const LureConfig& lure = sender.config.lure;
        // The left click wins when a move key is set too. The key is tapped only after the cursor
        // has reached the target.
        if (lure.use_left_click) {
            sender.click(step.target, ClickButton::Left);
        } else if (lure.poke_move_key && move_cursor_to_client_point(sender.guard.window, step.target)) {
            sender.tap(*lure.poke_move_key);
        }
    }

    void act(command::CaptureSpecial /*command*/, const InstantSender& sender) {
        const BallKeys& balls = sender.config.capture.special_balls;
        // Also keeps the precondition of throw_next, which would not return without a key.
        if (!has_ball(balls)) {
            log_discard("captura especial descartada: sem balls configuradas", "capture_no_balls");
            context_.report_discard(ActionError::CaptureNoBalls);
            return;
        }
        sender.hold_lure();
        special_balls_.throw_next(balls, sender);
    }

    void act(command::CaptureMouse capture, const InstantSender& sender) {
        if (!lure_point_usable(capture.target, sender)) {
            log_discard("captura com mouse descartada: ponto inválido ou jogo sem foco",
                        "capture_point_invalid");
            return;
        }
        const BallKeys& balls = sender.config.capture.mouse_balls;
        if (!has_ball(balls)) {
            log_discard("captura com mouse descartada: sem balls configuradas", "capture_no_balls");
            context_.report_discard(ActionError::CaptureNoBalls);
            return;
        }
        // Comes after the checks, so a capture that is turned down leaves the lure alone.
        sender.hold_lure();
        // The throw depends on the cursor being at the target, so a failed move or a lost focus
        // ends the capture and the ball keeps its turn.
        if (move_cursor_to_client_point(sender.guard.window, capture.target) && sender.is_focused()) {
            mouse_balls_.throw_next(balls, sender);
        }
    }

    static void act(command::ChangeTargetNormal /*command*/, const InstantSender& sender) {
        if (const auto key = sender.config.utility_keys.change_target_key) {
            sender.tap(*key);
        } else {
            log_discard("troca de alvo descartada: sem tecla configurada", "change_target_no_key");
        }
    }

    static void act(command::ChangeTargetDirectional change, const InstantSender& sender) {
        if (!lure_point_usable(change.target, sender)) return;
        sender.hold_lure();
        sender.click(change.target, ClickButton::Right);
    }

    void act(command::TriggerGuildDaily /*command*/, const InstantSender& sender) {
        // A second trigger would click renew again and push back the confirmation that is already
        // waiting.
        if (confirmation_) return;
        if (const auto refusal = guild_daily_refusal(sender)) {
            context_.report_discard(*refusal);
            return;
        }
        const GuildDailyConfig& daily = sender.config.guild_daily;
        // Without the first click no confirmation is scheduled, so the second never goes out
        // alone.
        if (!sender.click(daily.renew_pos, ClickButton::Left)) return;
        // Holds the lure for as long as the confirmation is awaited, to keep its clicks out of the
        // pause between the two.
        sender.hold_lure(daily.confirm_delay_ms);
        // Counted from the end of the first click: with a delay of 400 ms, a click done at 1000 ms
        // is confirmed from 1400 ms on.
        confirmation_ = {{sender.guard, Clock::now() + from_ms(daily.confirm_delay_ms)}, daily};
    }

    void act(command::TriggerComposite trigger, const InstantSender& sender) {
        composite_.start_composite(trigger.id, sender);
    }

    static void act(command::TapKey tap, const InstantSender& sender) { sender.tap(tap.chord); }

    // These only wake the loop, which has dealt with them by now.
    static void act(
        std::variant<command::CancelComposite, command::CancelLure, command::Shutdown> /*command*/,
        const InstantSender& /*sender*/) {}

    const InstantContext& context_;
    // Starts with the current generation, so that the first round does not take it for a
    // cancellation. It is read through context_, which must therefore stay declared above it.
    std::uint64_t seen_generation_ = context_.generation;
    CompositeRunner composite_;
    std::optional<PendingConfirmation> confirmation_;
    std::optional<Pending> lure_off_tap_;
    // The two kinds of capture have separate turns, so a special throw does not advance the mouse
    // balls.
    BallRotation special_balls_;
    BallRotation mouse_balls_;
};

}  // namespace

void run_instant_actions(const InstantContext& context) {
    InstantActions(context).run();
    // Repeats part of what a cancellation does, because a Shutdown message leaves the loop without
    // passing through notice_cancellation again.
    release_pending_mouse_button();
    context.shared.lure_active = false;
    logger.debug("thread InstantActions encerrada");
}

}  // namespace trevale
