#include "base/parker.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

// Its point, ending close to the time, is measured by scripts/bench; here it must never end early.
TEST(PreciseParking, RunsItsTimeOutAndNoLessOrEndsAtAnUnpark) {
    const Parker parker;
    for (const Duration timeout : {Duration{300us}, Duration{2ms}, Duration{30ms}}) {
        const Instant start = Clock::now();
        EXPECT_FALSE(parker.park_precisely(timeout));
        EXPECT_GE(Clock::now() - start, timeout);
    }

    ASSERT_TRUE(parker.unpark());
    const Instant start = Clock::now();
    EXPECT_TRUE(parker.park_precisely(10s));
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_FALSE(parker.park_precisely(1ms)) << "an unpark ends one park";
    // A wait this short is spent awake throughout.
    ASSERT_TRUE(parker.unpark());
    EXPECT_TRUE(parker.park_precisely(1ms));
    EXPECT_FALSE(parker.park_precisely(1ms));
}

}  // namespace
}  // namespace trevale
