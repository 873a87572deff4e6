/*
 * Runs the input thread: each tick polls the pad, lets the controller play it and, while the lure
 * is active, hands the walking directions on to `LureFollow`. What the tick found decides the
 * pace, and the pace decides when the next tick is due. During calibration nothing is played and
 * the held keys are let go. The loop's own state belongs to the calling thread; what it shares
 * with others goes through the context.
 */
#include "app/engine/input_loop/input_loop.hpp"

#include <optional>

#include "app/engine/input_loop/controller.hpp"
#include "app/engine/input_loop/tick_timing.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "win32/desktop.hpp"
#include "win32/gamepad_poll.hpp"
#include "win32/waitable_timer.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::input_loop"};

// Asking for a controller that is not there makes Windows search its devices, which is slow.
constexpr Duration poll_retry = 1s;

// The tracker hears of a change of focus a moment late, and a key injected meanwhile would go to the window
// that is now in front.
TargetSnapshot current_target(const WindowTracker& tracker) {
    TargetSnapshot target = tracker.focus_status();
    if (!target.focus.is_focused() || is_foreground_window(target.focus.window)) return target;
    // A window that has been closed counts as no game at all, while one that has only lost the
    // foreground becomes a background target.
    if (!is_window(target.focus.window)) return TargetSnapshot::empty();
    target.focus.kind = FocusState::Kind::Background;
    return target;
}

class InputLoop {
public:
    explicit InputLoop(const InputContext& context) : context_(context), controller_(context) {}

    void run() {
        while (!context_.engine.shutting_down) sleep_until(tick(Clock::now()));
        // Without this, keys held at shutdown would stay down in the game after the thread has
        // ended.
        controller_.reset();
    }

private:
    // The result is when the next tick is due.
    Instant tick(Instant start) {
        if (context_.engine.calibrating) {
            controller_.reset();
            // Forgetting the old start and deadline begins a new grid after calibration, so the
            // time spent there is not reported as a stall.
            schedule_ = {};
            return start + tick_period(TickPace::Idle);
        }
        const TickPace pace = play(start);
        health_.record(start, pace);
        // The clock is read again because the schedule must know how long the tick's own work
        // took.
        return schedule_.next_deadline(start, tick_period(pace), Clock::now());
    }

    TickPace play(Instant now) {
        // One configuration and one target serve the whole tick, so a save in the middle cannot
        // mix old and new settings.
        const auto config = context_.engine.config.load();
        const TargetSnapshot target = current_target(context_.tracker);

        const auto pad = poll(now);
        const bool connected = pad.has_value();
        // The exchange wakes the coordinator only when the connection changes, not on every tick.
        if (context_.engine.controller_connected.exchange(connected) != connected) {
            context_.engine.wake_coordinator();
        }
        // Runs on every tick without a pad, so a key release that failed is tried again until it
        // goes through.
        if (!pad) controller_.reset();
        const DirectionMask walking = pad ? controller_.process(*pad, *config, target) : 0;

        const bool luring = context_.dispatcher.shared().lure_active;
        if (luring) {
            follow_with_lure(walking, *config, target, now);
        } else {
            lure_follow_ = {};
        }
        // Following the keyboard needs the fast pace even with no pad connected. Without a game
        // the loop idles in either case.
        const bool has_work = connected || (luring && config->lure.follow_keyboard);
        return has_work && !target.focus.is_missing() ? TickPace::Active : TickPace::Idle;
    }

    std::optional<GamepadState> poll(Instant now) {
        // A disabled controller looks the same as an unplugged one. After a failed read, about 20
        // idle ticks of 50 ms pass before the next attempt.
        if (!context_.engine.controller_enabled || now < next_poll_) return std::nullopt;
        const auto pad = read_gamepad_state();
        if (!pad) next_poll_ = now + poll_retry;
        return pad;
    }

    void follow_with_lure(DirectionMask walking, const Config& config, const TargetSnapshot& target,
                          Instant now) {
        const SequencerShared& shared = context_.dispatcher.shared();
        const DirectionalAim& aim = controller_.aim();
        if (!config.lure.enabled || shared.lure_is_held_back() || aim.is_armed()) return;
        if (!is_calibrated_view(target, config.calibration)) return;

        // After a shot the aim can be busy without being armed. The controller then reports no
        // walking, and the keyboard is left out too, so the lure gets no direction.
        if (config.lure.follow_keyboard && !aim.is_busy()) {
            walking |= keyboard_directions(config.movement_keys);
        }
        const auto point =
            lure_follow_.next_click(walking, config.calibration, from_ms(config.lure.interval_ms), now);
        if (point) context_.dispatcher.lure_step(*point);
    }

    void sleep_until(Instant deadline) const {
        // If the timer could not be created or its wait fails, the plain sleep takes over. The
        // time is worked out afresh, so it waits only for what is left.
        if (!timer_ || !timer_->sleep(time_until(deadline))) sleep_for(time_until(deadline));
    }

    const InputContext& context_;
    Controller controller_;
    LureFollow lure_follow_;
    Instant next_poll_ = Instant::min();
    TickSchedule schedule_;
    TickHealth health_{Clock::now()};
    Win32Result<WaitableTimer> timer_ = WaitableTimer::create();
};

}  // namespace

void run_input_loop(const InputContext& context) {
    InputLoop(context).run();
    logger.debug("thread Input 250 Hz encerrada com todas as teclas soltas");
}

}  // namespace trevale
