/*
 * Checks how a start and a length are fitted into a screen's.
 */
#include "host/window_extent.hpp"

#include <gtest/gtest.h>

namespace trevale::host {
namespace {

TEST(WindowExtent, AWindowIsMovedBeforeItIsShrunk) {
    constexpr Extent screen_above{-1080, 1008};
    EXPECT_EQ(fit_within({-1000, 669}, screen_above), (Extent{-1000, 669}));
    // The screen ends at -1080 + 1008 = -72, so the start becomes -72 - 1001.
    EXPECT_EQ(fit_within({-900, 1001}, screen_above), (Extent{-1073, 1001}));
    EXPECT_EQ(fit_within({-900, 1300}, screen_above), screen_above);
}

}  // namespace
}  // namespace trevale::host
