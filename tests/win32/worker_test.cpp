/*
 * Tests the worker's start, where a thread reports a value or an error to its starter, and the two
 * ways of waiting: an event that other threads signal and a timer.
 */
#include "win32/worker.hpp"

#include <gtest/gtest.h>

#include "win32/waitable_timer.hpp"
#include "win32/wake_event.hpp"

namespace trevale {
namespace {

template <class Body>
std::string outcome_of(Body body) {
    const auto worker = start_worker<std::string>("trevale-test", {"Call", "sem resposta"}, body);
    return worker ? worker->value : to_string(worker.error());
}

TEST(Worker, ReportsItsValueItsErrorOrItsSilence) {
    using Report = const Handshake<std::string>&;
    EXPECT_EQ(outcome_of([](Report report) { report.send(current_thread_name()); }), "trevale-test");
    EXPECT_EQ(outcome_of([](Report report) { report.send(win32_failure(Win32Error::InvalidWindow{500})); }),
              "a janela-alvo (id=500) não é mais válida");
    // A body that returns without reporting must not leave the starter waiting; it gets the error
    // built from the two texts given to start_worker.
    EXPECT_EQ(outcome_of([](Report) {}), "falha na chamada Win32 'Call': sem resposta");
}

TEST(WakeEvent, TwoEarlySignalsEndOneWait) {
    const auto waiter = WakeWaiter::create().value();
    ASSERT_TRUE(waiter.event().signal());
    ASSERT_TRUE(waiter.event().signal());
    // False means that a signal came, true that the time ran out. Two signals merge into one, so
    // the second wait runs its full 2ms.
    EXPECT_FALSE(waiter.wait_timeout(1h));
    EXPECT_TRUE(waiter.wait_timeout(2ms));

    const auto other = spawn_thread("waker", [event = waiter.event()] { event.signal(); });
    EXPECT_FALSE(waiter.wait_timeout(std::nullopt));
}

TEST(WakeEvent, MillisecondFallbackNeverEndsEarly) {
    EXPECT_EQ(covering_milliseconds(1500us), 2U);
    EXPECT_EQ(covering_milliseconds(999ns), 0U);
    // 100 days are 8,640,000,000 ms, too many for 32 bits. The cap stays one below 0xFFFFFFFF,
    // which Windows takes as a wait without end.
    EXPECT_EQ(covering_milliseconds(24h * 100), 0xFFFF'FFFEU);
}

TEST(WaitableTimer, SleepsTheTimeAsked) {
    const auto timer = WaitableTimer::create().value();
    const Instant start = Clock::now();
    ASSERT_TRUE(timer.sleep(20ms));
    EXPECT_GE(Clock::now() - start, 19ms);
}

}  // namespace
}  // namespace trevale
