/*
 * Replaces real time with a counter that moves only when no counted thread can run. Each wait in
 * the program ends up in Parker::park, which registers a Sleeper on its own stack and parks with
 * the Scheduler. The last thread to stop picks the sleeper with the earliest deadline, moves the
 * clock there and wakes it. The scheduler's mutex guards the running count, the sleeper list and
 * the state of every Parker, so a signal and a park cannot miss each other. The platform hooks
 * keep the count right as threads come and go.
 */
#include "tests/support/virtual_clock.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "base/parker.hpp"
#include "base/thread.hpp"
#include "win32/waitable_timer.hpp"

namespace trevale {
namespace {

struct Sleeper {
    const char* thread = current_thread_name();
    Instant deadline = Instant::max();
    // The test's own waits end after all others of the same instant.
    bool goes_last = false;
    // Makes a second wake harmless and lets the wait see through spurious wakeups.
    bool awake = false;
    std::condition_variable woken;
};

// Like a real uptime, it does not start at zero.
constinit std::atomic<Instant> virtual_now{Instant(1h)};

class Scheduler {
public:
    std::mutex mutex;

    void sleep(std::unique_lock<std::mutex>& lock, Sleeper& sleeper) {
        // Must come before thread_stopped(), which may pick this very sleeper. It is then awake
        // before the wait starts, and the wait returns at once.
        sleepers_.push_back(&sleeper);
        thread_stopped();
        sleeper.woken.wait(lock, [&] { return sleeper.awake; });
    }

    void wake(Sleeper& sleeper) {
        if (std::exchange(sleeper.awake, true)) return;
        std::erase(sleepers_, &sleeper);
        // Counted here rather than when the woken thread resumes. Otherwise another thread could
        // park in between, see a count of zero and move the clock too early.
        thread_started();
        sleeper.woken.notify_one();
    }

    void thread_started() { ++running_; }

    void thread_stopped() {
        if (--running_ > 0) return;
        // The order is by deadline, then false before true. Of two sleepers due at the same
        // instant, the one with goes_last wakes second; full ties go to whoever parked first.
        Sleeper& next = **std::ranges::min_element(sleepers_, {}, [](const Sleeper* sleeper) {
            return std::tuple(sleeper->deadline, sleeper->goes_last);
        });
        // The earliest deadline being the maximum means that nobody has one, so time can never
        // wake anyone.
        if (next.deadline == Instant::max()) report_deadlock();
        virtual_now = std::max(virtual_now.load(), next.deadline);
        wake(next);
    }

private:
    [[noreturn]] void report_deadlock() const {
        std::fputs("deadlock: every thread is parked without a deadline\n", stderr);
        for (const Sleeper* sleeper : sleepers_) {
            std::fprintf(stderr, "  %s\n", sleeper->thread != nullptr ? sleeper->thread : "the test");
        }
        std::abort();
    }

    // Starts at one for the thread that already runs before the first thread_starting().
    int running_ = 1;
    std::vector<Sleeper*> sleepers_;
};

Scheduler& scheduler() {
    // Never destroyed: detached threads may still be parked at exit.
    static auto* const instance = new Scheduler;
    return *instance;
}

}  // namespace

Instant Clock::now() noexcept {
    return virtual_now.load(std::memory_order_relaxed);
}

struct Parker::State {
    bool signalled = false;
    Sleeper* sleeper = nullptr;
};

IoResult<std::shared_ptr<Parker::State>> Parker::create_state() {
    return std::make_shared<State>();
}

IoResult<> Parker::unpark() const {
    const std::scoped_lock lock(scheduler().mutex);
    state_->signalled = true;
    // The pointer stays set until the parked thread resumes, so two quick calls may both reach
    // wake(); only the first has an effect.
    if (state_->sleeper != nullptr) scheduler().wake(*state_->sleeper);
    return {};
}

bool Parker::park(std::optional<Duration> timeout) const {
    std::unique_lock lock(scheduler().mutex);
    if (!state_->signalled) {
        Sleeper sleeper;
        // As on Windows, the shortest wait is one timer tick; a loop of empty waits still moves the clock.
        if (timeout) sleeper.deadline = Clock::now() + std::clamp<Duration>(*timeout, 100ns, 24h * 365);
        state_->sleeper = &sleeper;
        scheduler().sleep(lock, sleeper);
        state_->sleeper = nullptr;
    }
    // True for a signal, false for a timeout. Taking the signal clears it, so several unparks
    // before one park count as one.
    return std::exchange(state_->signalled, false);
}

// Virtual waits are exact.
bool Parker::park_precisely(Duration timeout) const {
    return park(timeout);
}

struct WaitableTimer::State {
    Parker parker;
};

Win32Result<WaitableTimer> WaitableTimer::create() {
    return WaitableTimer(std::make_shared<State>());
}

Win32Result<> WaitableTimer::sleep(Duration duration) const {
    if (duration > 0ns) state_->parker.park(duration);
    return {};
}

void platform::thread_starting() {
    // From here on the thread holds the clock still, until it parks or ends.
    const std::scoped_lock lock(scheduler().mutex);
    scheduler().thread_started();
}

void platform::thread_ended() {
    const std::scoped_lock lock(scheduler().mutex);
    scheduler().thread_stopped();
}

void platform::thread_named(const char* /*name*/) {}

void test::advance_to(Instant instant) {
    std::unique_lock lock(scheduler().mutex);
    // A past instant becomes the present one, so the call still lets everything due now run before
    // it returns.
    Sleeper sleeper{.deadline = std::max(instant, Clock::now()), .goes_last = true};
    scheduler().sleep(lock, sleeper);
}

void test::advance(Duration duration) {
    advance_to(Clock::now() + duration);
}

}  // namespace trevale
