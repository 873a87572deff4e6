/*
 * Checks the indicator light in three parts: the state worked out from a game's client area, the
 * light that turns states and mouse events into changes, and the pixels it is drawn with. Offsets
 * are measured from the game's centre, while positions are the light's top left corner on the
 * screen, so a drag is converted from one to the other on release. A dropped offset then holds
 * against older states until the saved one comes or undo_drop is called.
 */
#include "win32/indicator/light.hpp"

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "win32/indicator/pixels.hpp"

namespace trevale {
namespace {

constexpr FocusState focused{FocusState::Kind::Focused, WindowId{7}};
constexpr ClientRect game{100, 100, 800, 600};
constexpr std::uint32_t green = 0x33CC66;

// The false leaves the light unlocked, which is what lets it be dragged.
IndicatorState unlocked_at(IndicatorMove offset, std::int32_t size = 34) {
    return IndicatorState::visible_at(game, offset.offset_x, offset.offset_y, size, green, false, focused);
}

TEST(IndicatorState, IsCentredOnTheGamePlusTheOffset) {
    const IndicatorState state = unlocked_at({0, -80});
    // The game's centre is (500, 400). The offset makes it (500, 320), and half the size of 34 is
    // taken off both.
    EXPECT_EQ((Point{state.x, state.y}), (Point{483, 303}));
    EXPECT_EQ(unlocked_at({}, 10).size, 16);
    EXPECT_EQ(unlocked_at({}, 200).size, 96);
    // The position uses the limited size: 500 - 96 / 2 = 452.
    EXPECT_EQ(unlocked_at({}, 200).x, 452);
}

// An unlocked light of odd size that is shown at (483, 303).
class ShownLight : public testing::Test {
protected:
    void drag_by(int dx, int dy) {
        // The press is at the light's centre, (483, 303) plus 17 each way.
        ASSERT_TRUE(light.mouse_pressed(Point{500, 320}).capture_mouse);
        ASSERT_EQ(light.mouse_moved(Point{500 + dx, 320 + dy}), LightChanges{.move = true});
    }

    // Half of 35 is cut to 17, so this light starts at the same place as one of size 34. An odd
    // size shows whether the offset reported on a drop is rounded the same way as the position
    // made from it.
    IndicatorState state = unlocked_at({0, -80}, 35);
    IndicatorLight light{IndicatorState::hidden()};
    LightChanges first = light.apply(state);
};

TEST_F(ShownLight, RendersOnlyForANewLook) {
    EXPECT_EQ(first, (LightChanges{.click_through = false, .render = true, .show = true, .restack = true}));
    state.x += 5;
    EXPECT_EQ(light.apply(state), LightChanges{.move = true});
    state.color = 0xB266FF;
    EXPECT_EQ(light.apply(state), LightChanges{.render = true});
    state.focus.kind = FocusState::Kind::Background;
    EXPECT_EQ(light.apply(state), LightChanges{.restack = true});
    EXPECT_EQ(light.apply(IndicatorState::hidden()), (LightChanges{.click_through = true, .hide = true}));
    // A hidden light takes no press, so it cannot start a drag.
    EXPECT_EQ(light.mouse_pressed(Point{}), LightChanges{});
}

TEST_F(ShownLight, ReportsTheOffsetThatKeepsItWhereItWasDropped) {
    drag_by(-33, 41);
    state.color = 0xFFE033;
    // A new colour is drawn during the drag, but the position in the same state is not taken.
    EXPECT_EQ(light.apply(state), LightChanges{.render = true});
    EXPECT_EQ(light.position(), (Point{450, 344}));

    const LightChanges released = light.mouse_released();
    // The move by (-33, 41) is added to the old offset (0, -80). Applied again it gives 500 - 33 -
    // 17 = 450 and 400 - 39 - 17 = 344, so the light does not jump.
    ASSERT_EQ(released.dropped, (IndicatorMove{-33, -39}));
    light.apply(unlocked_at(*released.dropped, 35));
    EXPECT_EQ(light.position(), (Point{450, 344}));
}

TEST_F(ShownLight, GoesBackWhenLockedDuringADrag) {
    drag_by(50, 50);
    state.locked = true;
    // Locking ends the drag: the mouse is given back and the light returns to the state's place,
    // so the later release finds nothing to report.
    EXPECT_EQ(light.apply(state), (LightChanges{.release_mouse = true, .click_through = true, .move = true}));
    EXPECT_EQ(light.position(), (Point{483, 303}));
    EXPECT_EQ(light.mouse_released(), LightChanges{});
}

TEST_F(ShownLight, ReportsNothingWithoutTheMouseOrWithoutAGame) {
    drag_by(50, 50);
    light.capture_lost();
    EXPECT_EQ(light.mouse_released(), LightChanges{});

    state.client_rect.reset();
    // The light was left at (533, 353) by the lost drag, so this state moves it back even though
    // it has no client area.
    EXPECT_TRUE(light.apply(state).move);
    drag_by(9, 9);
    // The mouse is still released, but without a client area there is no centre to measure an
    // offset from.
    EXPECT_EQ(light.mouse_released(), LightChanges{.release_mouse = true});
}

TEST_F(ShownLight, GoesBackWithTheNextStateWhenADragLosesTheMouse) {
    drag_by(-33, 41);
    light.capture_lost();
    state.color = 0xFFE033;
    light.apply(state);
    EXPECT_EQ(light.position(), (Point{483, 303}));
}

TEST(IndicatorLightDrop, KeepsTheDroppedPlaceUntilTheSaveAnswers) {
    // The light is dropped at (450, 344), the offset (-33, -39), while the states carry (0, -80).
    constexpr IndicatorMove before{0, -80};
    constexpr IndicatorMove dropped{-33, -39};
    const auto over_game_at = [](std::int32_t game_x, IndicatorMove offset) {
        return IndicatorState::visible_at({game_x, 100, 800, 600}, offset.offset_x, offset.offset_y, 35,
                                          0xFFE033, false, focused);
    };
    const IndicatorState old = over_game_at(100, before);
    const IndicatorState saved = over_game_at(100, dropped);
    const IndicatorState game_moved = over_game_at(150, before);
    const IndicatorState game_minimised = IndicatorState::hidden();
    const std::optional<IndicatorState> save_failed;  // its message, in place of a state

    using Story = std::tuple<std::string_view, std::vector<std::optional<IndicatorState>>, Point>;
    // With the dropped offset held, a game moved to x 150 has its centre at 550 and the light at
    // 550 - 33 - 17 = 500. After a failed save the old offset counts again: 550 - 17 = 533. Hiding
    // the light does not end the hold.
    const Story stories[] = {
        {"an old state after the drop", {old}, {450, 344}},
        {"the saved state", {old, saved}, {450, 344}},
        {"a game that moved before the saved state came", {game_moved}, {500, 344}},
        {"a game minimised before the saved state came", {game_minimised, old}, {450, 344}},
        {"the saved state, then another", {saved, old}, {483, 303}},
        {"a failed save, then an old state", {old, save_failed, game_moved}, {533, 303}},
    };
    for (const auto& [what, news, where] : stories) {
        SCOPED_TRACE(what);
        IndicatorState published = unlocked_at(before, 35);
        IndicatorLight light{IndicatorState::hidden()};
        light.apply(published);
        light.mouse_pressed(Point{500, 320});
        light.mouse_moved(Point{467, 361});
        EXPECT_EQ(light.mouse_released().dropped, dropped);
        for (const auto& next : news) {
            if (next) {
                published = *next;
                light.apply(published);
            } else {
                // The undo is given the state applied last, which still carries the old offset.
                light.undo_drop(published);
            }
        }
        EXPECT_EQ(light.position(), where);
    }
}

TEST(IndicatorPixels, ArePremultipliedWithAClearOutsideADarkRimAndASheen) {
    const auto pixels = indicator_pixels(34, green);
    ASSERT_EQ(pixels.size(), 34U * 34U);
    // The pixels are stored row by row from the top.
    const auto at = [&](std::size_t x, std::size_t y) { return pixels[y * 34 + x]; };
    EXPECT_EQ(at(0, 0), 0U);
    EXPECT_EQ(at(1, 16), 0xF80A0F1CU);
    // Each channel is scaled by the alpha of 0xF8: 0xCC is 204, and 204 * 248 / 255 gives 198, or
    // 0xC6. At (10, 10), nearer the upper left, the same green is lightened.
    EXPECT_EQ(at(24, 24), 0xF832C663U);
    EXPECT_EQ(at(10, 10), 0xF85DD184U);
    // The circle's edge covers this pixel in part. It is the rim's colour again, scaled down to an
    // alpha of 0x7A.
    EXPECT_EQ(at(0, 16), 0x7A05070EU);
}

}  // namespace
}  // namespace trevale
