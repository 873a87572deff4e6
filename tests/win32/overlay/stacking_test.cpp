/*
 * Checks where an overlay belongs among the windows over the game. The function under test is
 * given a callback that returns the window directly above a given one, and it climbs from the game
 * until it meets a window that should cover the overlay, a topmost one, or the end. That climb
 * matters only for a game in the background, since a focused or missing game decides the answer by
 * itself.
 */
#include "win32/overlay/stacking.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace trevale {
namespace {

using Kind = Stacking::Kind;

// The game is window 0; `above` lists the windows over it from the bottom up, numbered from 1.
Stacking stacking(FocusState::Kind focus, const std::vector<StackedWindow>& above) {
    return overlay_stacking({focus, WindowId{0}}, [&](WindowId below) -> std::optional<StackedWindow> {
        // An id is also the index of the window above it: the game, 0, leads to above[0], which
        // gets id 1. An id equal to the size is the top, where the climb ends.
        const auto index = static_cast<std::size_t>(below);
        if (index == above.size()) return std::nullopt;
        StackedWindow window = above[index];
        window.id = WindowId{index + 1};
        return window;
    });
}

TEST(OverlayStacking, IsCoveredByWhateverCoversTheGame) {
    const StackedWindow hud{.class_name = hud_window_class, .in_this_process = true};
    const StackedWindow foreign_hud{.class_name = hud_window_class};
    const StackedWindow settings{.class_name = L"Settings", .in_this_process = true};
    const StackedWindow taskbar{.class_name = L"Taskbar", .topmost = true};
    // The settings window is the 65th over the game, beyond where the climb gives up, so the
    // answer is the same as if it were not there.
    std::vector<StackedWindow> endless(64, hud);
    endless.push_back(settings);

    // The program's own HUD is passed over, but a window with the same class from another process
    // covers like an ordinary one. A topmost window such as the taskbar ends the climb without
    // becoming a neighbour.
    const std::pair<std::vector<StackedWindow>, Stacking> cases[] = {
        {{hud, settings, taskbar}, {Kind::BelowNeighbour, WindowId{2}}},
        {{foreign_hud, settings}, {Kind::BelowNeighbour, WindowId{1}}},
        {{hud, taskbar}, {Kind::AboveOrdinaryWindows}},
        {{hud}, {Kind::AboveOrdinaryWindows}},
        {endless, {Kind::AboveOrdinaryWindows}},
    };
    for (const auto& [above, expected] : cases) {
        EXPECT_EQ(stacking(FocusState::Kind::Background, above), expected) << above.size() << " above";
    }
    EXPECT_EQ(stacking(FocusState::Kind::Focused, {settings}), Stacking{Kind::Topmost});
    EXPECT_EQ(stacking(FocusState::Kind::Missing, {settings}), Stacking{Kind::Unchanged});
}

}  // namespace
}  // namespace trevale
