/*
 * Drives the panel's logic without a window: states and mouse events go in, and each call returns
 * the changes a window would have to make. The fixture applies one state, so its tests start from
 * a visible panel and see only later differences. A drag runs from mouse_pressed through
 * mouse_moved to mouse_released or capture_lost, and in between it overrides the position that the
 * states ask for. The last test follows a dropped panel through the messages that can come before
 * its new place is saved.
 */
#include "win32/hud/panel.hpp"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace trevale {
namespace {

constexpr FocusState focused{FocusState::Kind::Focused, WindowId{7}};
constexpr FocusState behind{FocusState::Kind::Background, WindowId{7}};
// A point within the panel. With the panel at (310, 80) it is the screen point (530, 90) at which
// the drags begin.
constexpr Point drag_button{220, 10};

// Each step changes one thing, so the differences give the parts: 41 for the two details when
// expanded, 24 for the notice and 18 for a line. Details count only while expanded, and clearing
// them leaves 82 + 24 + 18 = 124.
TEST(HudLayout, GrowsWithLinesDetailsAndNotice) {
    HudState state;
    state.details = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(hud_layout(state).height, 82);
    state.expand = hud_expand::Toggle{false};
    EXPECT_EQ(hud_layout(state).height, 82);
    state.expand = hud_expand::Toggle{true};
    EXPECT_EQ(hud_layout(state).height, 123);
    state.notice = HudNotice{"aviso"};
    EXPECT_EQ(hud_layout(state).height, 147);
    state.lines = {"um"};
    EXPECT_EQ(hud_layout(state).height, 165);
    state.details.clear();
    EXPECT_EQ(hud_layout(state).height, 124);
}

TEST(HudLayout, ButtonsExcludeTheirRightAndBottomEdges) {
    // Expand takes x from 186 up to but not including 210, and the buttons take y from 6 up to but
    // not including 30. The points sit on both sides of these edges and in the gaps between
    // buttons.
    const std::pair<Point, std::optional<HudButton>> cases[] = {
        {{186, 6}, HudButton::Expand},      {{185, 6}, std::nullopt},  {{210, 6}, std::nullopt},
        {{237, 29}, HudButton::Drag},       {{237, 30}, std::nullopt}, {{242, 5}, std::nullopt},
        {{242, 18}, HudButton::Controller}, {{-1, -1}, std::nullopt},  {{293, 18}, HudButton::Settings},
        {{321, 18}, HudButton::Close},      {{322, 18}, std::nullopt},
    };
    for (const auto& [point, button] : cases) {
        EXPECT_EQ(hud_hit_test(point, true), button) << point.x << "," << point.y;
    }
    // With false as the second argument there is no expand button, and its place is empty.
    EXPECT_EQ(hud_hit_test({190, 10}, false), std::nullopt);
}

// A panel that is shown at (310, 80).
class ShownPanel : public testing::Test {
protected:
    // The panel must move by just as much as the mouse does on the screen. The point within the
    // panel is left at zero in the move, as a drag goes by the screen point.
    void drag_by(int dx, int dy) {
        ASSERT_TRUE(panel.mouse_pressed(drag_button, Point{530, 90}).capture_mouse);
        ASSERT_EQ(panel.mouse_moved(state, {}, Point{530 + dx, 90 + dy}).position,
                  (Point{310 + dx, 80 + dy}));
    }

    HudState state{.focus = focused, .client_rect = ClientRect{100, 50, 800, 600}};
    HudPanel panel;
    // Declared after the state and the panel, since its initialiser uses both.
    PanelChanges first = panel.apply(state);
};

TEST_F(ShownPanel, TouchesOnlyWhatChanged) {
    EXPECT_EQ(first, (PanelChanges{.height = 82,
                                   .position = Point{310, 80},
                                   .show = true,
                                   .restack = focused,
                                   .repaint = true,
                                   .refresh_tooltip = true}));
    state.status = "Enviando";
    EXPECT_EQ(panel.apply(state), (PanelChanges{.repaint = true, .refresh_tooltip = true}));

    state.focus = behind;
    // Adding the panel's offset of 210 to this x would overflow, so the sum is held at the largest
    // 32-bit value.
    state.client_rect->x = std::numeric_limits<std::int32_t>::max() - 1;
    const PanelChanges changes = panel.apply(state);
    EXPECT_EQ(changes.restack, behind);
    EXPECT_EQ(changes.position, (Point{std::numeric_limits<std::int32_t>::max(), 80}));
}

TEST_F(ShownPanel, HidesWithTheGameAndIsStackedAgainWhenItReturns) {
    HudState minimised = state;
    minimised.client_rect.reset();
    HudState closed = state;
    closed.focus = {};
    for (const HudState& gone : {minimised, closed}) {
        // Hovering first gives the tooltip an anchor, so that hiding has one to take away.
        panel.mouse_moved(state, drag_button, {});
        EXPECT_EQ(panel.apply(gone), (PanelChanges{.hide = true, .refresh_tooltip = true}));
        EXPECT_FALSE(panel.tooltip_anchor());
        const PanelChanges back = panel.apply(state);
        EXPECT_TRUE(back.show);
        // The focus is the same as when the panel was last shown, yet the stacking is asked for
        // again after a hide.
        EXPECT_EQ(back.restack, focused);
    }
}

TEST_F(ShownPanel, ReleasingOverAButtonAsksForItsAction) {
    // No press comes before these releases: the request depends on where the button is let go. The
    // drag button at 226 has none, and the expand button has one only when it can toggle.
    const auto release_at = [&](int x) { return panel.mouse_released(state, {x, 18}).request; };
    EXPECT_EQ(release_at(226), std::nullopt);
    EXPECT_EQ(release_at(254), HudRequest{hud_request::ToggleController{}});
    EXPECT_EQ(release_at(282), HudRequest{hud_request::OpenSettings{}});
    EXPECT_EQ(release_at(310), HudRequest{hud_request::Quit{}});
    state.expand = hud_expand::Unavailable{"ainda não"};
    EXPECT_EQ(release_at(198), std::nullopt);
    state.expand = hud_expand::Toggle{};
    EXPECT_EQ(release_at(198), HudRequest{hud_request::ToggleExpanded{}});
    EXPECT_EQ(panel.mouse_pressed({254, 18}, Point{}), PanelChanges{});
}

TEST_F(ShownPanel, RepaintsOnlyWhenTheHoveredButtonChanges) {
    EXPECT_EQ(panel.mouse_moved(state, {50, 50}, {}), PanelChanges{.track_mouse_leave = true});
    EXPECT_TRUE(panel.mouse_moved(state, {254, 18}, {}).repaint);
    EXPECT_EQ(panel.mouse_moved(state, {255, 18}, {}), PanelChanges{});
    EXPECT_TRUE(panel.mouse_left().refresh_tooltip);
    EXPECT_FALSE(panel.tooltip_anchor());
    // Leaving ends the tracking, so the next move has to ask for it again, even over no button.
    EXPECT_TRUE(panel.mouse_moved(state, {50, 50}, {}).track_mouse_leave);
}

TEST_F(ShownPanel, ADragOwnsThePositionAndReportsItRelativeToTheGame) {
    panel.mouse_moved(state, drag_button, {});
    // The panel goes to (60, 120), which is (-40, 70) from the client area's corner at (100, 50).
    drag_by(-250, 40);
    EXPECT_FALSE(panel.tooltip_anchor());
    state.lines = {"mais uma linha"};
    // The new line makes the panel 82 + 18 = 100 high, but during the drag only a repaint is asked
    // for. The height follows with the release.
    EXPECT_EQ(panel.apply(state), PanelChanges{.repaint = true});

    // Dropped over the close button, which must not count as a click on it.
    const PanelChanges dropped = panel.mouse_released(state, {310, 18});
    EXPECT_EQ(dropped.request, (HudRequest{hud_request::Moved{-40, 70}}));
    EXPECT_TRUE(dropped.release_mouse);
    EXPECT_EQ(dropped.height, 100);
    // The panel already stands where it was dropped, so no position is sent.
    EXPECT_EQ(dropped.position, std::nullopt);
    // Giving up the capture makes Windows report its loss too, and that must not undo the drop
    // just made.
    EXPECT_EQ(panel.capture_lost(state), PanelChanges{});
}

TEST_F(ShownPanel, ADragThatLosesTheMouseIsUndoneByTheNextState) {
    drag_by(5, 5);
    // Losing the mouse does not move the panel at once. The next apply brings it back from (315,
    // 85).
    EXPECT_EQ(panel.capture_lost(state), PanelChanges{.repaint = true});
    EXPECT_EQ(panel.apply(state).position, (Point{310, 80}));
}

TEST_F(ShownPanel, DoesNotOutliveAGameThatClosedDuringADrag) {
    drag_by(5, 5);
    const HudState closed;
    // A panel held by the mouse stays visible when the game goes. Hiding waits for the release,
    // which then reports no new place.
    EXPECT_FALSE(panel.apply(closed).hide);
    const PanelChanges dropped = panel.mouse_released(closed, drag_button);
    EXPECT_TRUE(dropped.hide);
    EXPECT_EQ(dropped.request, std::nullopt);
}

// What reaches a panel that was shown at (310, 80), over a game whose client area starts at (100, 50), and
// dragged to (360, 100).
struct PanelNews {
    Point panel_pos{210, 30};
    std::int32_t game_x = 100;
    bool save_failed = false;  // the message of a drop that was not saved, in place of a state
};

TEST(HudPanelDrop, KeepsTheDroppedPlaceUntilTheSaveAnswers) {
    const struct {
        std::string_view what;
        bool released;  // else the drag lost the mouse
        std::vector<PanelNews> news;
        Point where;
    } cases[] = {
        {"an old state after the drop", true, {{}}, {360, 100}},
        {"the saved state", true, {{}, {.panel_pos = {260, 50}}}, {360, 100}},
        {"a game that moved before the saved state came", true, {{.game_x = 150}}, {410, 100}},
        {"the saved state, then another", true, {{.panel_pos = {260, 50}}, {}}, {310, 80}},
        {"a failed save, then an old state", true, {{}, {.save_failed = true}, {.game_x = 150}}, {360, 80}},
        {"a capture lost mid-drag", false, {{}}, {310, 80}},
    };
    // The drag goes by (50, 20) to (360, 100), an offset of (260, 50). Until a state carries that
    // offset it replaces the old (210, 30), so a game moved to x 150 puts the panel at 150 + 260 =
    // 410. Once the saved state has come, or undo_drop was called, the states decide again: 150 +
    // 210 = 360.
    for (const auto& [what, released, news, where] : cases) {
        SCOPED_TRACE(what);
        HudState state{.focus = focused, .client_rect = ClientRect{100, 50, 800, 600}};
        HudPanel panel;
        Point at = panel.apply(state).position.value();
        panel.mouse_pressed(drag_button, {530, 90});
        at = panel.mouse_moved(state, {}, {580, 110}).position.value();
        const PanelChanges ended =
            released ? panel.mouse_released(state, drag_button) : panel.capture_lost(state);
        EXPECT_EQ(ended.request,
                  released ? std::optional<HudRequest>(hud_request::Moved{260, 50}) : std::nullopt);

        for (const PanelNews& next : news) {
            state.panel_pos = next.panel_pos;
            state.client_rect->x = next.game_x;
            state.status += ".";  // a changed state, as an equal one is not sent
            // Changes without a position leave the panel where it was, so the last known place is
            // carried on.
            at = (next.save_failed ? panel.undo_drop(state) : panel.apply(state)).position.value_or(at);
        }
        EXPECT_EQ(at, where);
    }
}

}  // namespace
}  // namespace trevale
