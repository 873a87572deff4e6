/*
 * Releases the gate more often than taps were counted, before and after one tap, and checks that
 * try_acquire(true) still succeeds, while the counted tap refuses try_acquire(false).
 */
#include "win32/key_sender/input_gate.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

TEST(InputGate, AGiveBackTooManyLeavesItOpen) {
    InputGate gate;
    gate.release(true);
    EXPECT_TRUE(gate.try_acquire(true));

    {
        const auto pass = gate.try_acquire(true);
        ASSERT_TRUE(pass);
        gate.count_tap(true);
    }
    EXPECT_FALSE(gate.try_acquire(false));
    gate.release(true);
    gate.release(true);
    EXPECT_TRUE(gate.try_acquire(true));
}

}  // namespace
}  // namespace trevale
