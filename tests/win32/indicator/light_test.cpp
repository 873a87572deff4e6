#include "win32/indicator/light.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "win32/indicator/pixels.hpp"

namespace trevale {
namespace {

constexpr FocusState focused{FocusState::Kind::Focused, WindowId{7}};
constexpr ClientRect game{100, 100, 800, 600};
constexpr std::uint32_t green = 0x33CC66;

IndicatorState unlocked_at(IndicatorMove offset, std::int32_t size = 34) {
    return IndicatorState::visible_at(game, offset.offset_x, offset.offset_y, size, green, false, focused);
}

TEST(IndicatorState, IsCentredOnTheGamePlusTheOffset) {
    const IndicatorState state = unlocked_at({0, -80});
    EXPECT_EQ((Point{state.x, state.y}), (Point{483, 303}));
    EXPECT_EQ(unlocked_at({}, 10).size, 16);
    EXPECT_EQ(unlocked_at({}, 200).size, 96);
    EXPECT_EQ(unlocked_at({}, 200).x, 452);
}

// An unlocked light of odd size that is shown at (483, 303).
class ShownLight : public testing::Test {
protected:
    void drag_by(int dx, int dy) {
        ASSERT_TRUE(light.mouse_pressed(Point{500, 320}).capture_mouse);
        ASSERT_EQ(light.mouse_moved(Point{500 + dx, 320 + dy}), LightChanges{.move = true});
    }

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
    EXPECT_EQ(light.mouse_pressed(Point{}), LightChanges{});
}

TEST_F(ShownLight, ReportsTheOffsetThatKeepsItWhereItWasDropped) {
    drag_by(-33, 41);
    state.color = 0xFFE033;
    EXPECT_EQ(light.apply(state), LightChanges{.render = true});
    EXPECT_EQ(light.position(), (Point{450, 344}));

    const LightChanges released = light.mouse_released();
    ASSERT_EQ(released.dropped, (IndicatorMove{-33, -39}));
    light.apply(unlocked_at(*released.dropped, 35));
    EXPECT_EQ(light.position(), (Point{450, 344}));
}

TEST_F(ShownLight, GoesBackWhenLockedDuringADrag) {
    drag_by(50, 50);
    state.locked = true;
    EXPECT_EQ(light.apply(state), (LightChanges{.release_mouse = true, .click_through = true, .move = true}));
    EXPECT_EQ(light.position(), (Point{483, 303}));
    EXPECT_EQ(light.mouse_released(), LightChanges{});
}

TEST_F(ShownLight, ReportsNothingWithoutTheMouseOrWithoutAGame) {
    drag_by(50, 50);
    light.capture_lost();
    EXPECT_EQ(light.mouse_released(), LightChanges{});

    state.client_rect.reset();
    EXPECT_TRUE(light.apply(state).move);
    drag_by(9, 9);
    EXPECT_EQ(light.mouse_released(), LightChanges{.release_mouse = true});
}

// What reaches a light that was shown at (483, 303), the offset (0, -80) over a game whose client area starts
// at (100, 100), and dragged to (450, 344).
struct LightNews {
    IndicatorMove offset{0, -80};
    std::optional<std::int32_t> game_x = 100;  // none: the game is minimised
    bool save_failed = false;  // the message of a drop that was not saved, in place of a state
};

TEST(IndicatorLightDrop, KeepsTheDroppedPlaceUntilTheSaveAnswers) {
    const struct {
        std::string_view what;
        bool released;  // else the drag lost the mouse
        std::vector<LightNews> news;
        Point where;
    } cases[] = {
        {"an old state after the drop", true, {{}}, {450, 344}},
        {"the saved state", true, {{}, {.offset = {-33, -39}}}, {450, 344}},
        {"a game that moved before the saved state came", true, {{.game_x = 150}}, {500, 344}},
        {"a game minimised before the saved state came", true, {{.game_x = std::nullopt}, {}}, {450, 344}},
        {"the saved state, then another", true, {{.offset = {-33, -39}}, {}}, {483, 303}},
        {"a failed save, then an old state", true, {{}, {.save_failed = true}, {.game_x = 150}}, {533, 303}},
        {"a capture lost mid-drag", false, {{}}, {483, 303}},
    };
    for (const auto& [what, released, news, where] : cases) {
        SCOPED_TRACE(what);
        IndicatorState state = unlocked_at({0, -80}, 35);
        IndicatorLight light{IndicatorState::hidden()};
        light.apply(state);
        ASSERT_TRUE(light.mouse_pressed(Point{500, 320}).capture_mouse);
        light.mouse_moved(Point{467, 361});
        if (released) {
            EXPECT_EQ(light.mouse_released().dropped, (IndicatorMove{-33, -39}));
        } else {
            light.capture_lost();
        }

        std::uint32_t color = green;
        for (const LightNews& next : news) {
            color ^= 0xFFFFFF;  // a changed state, as an equal one is not sent
            state = next.game_x
                        ? IndicatorState::visible_at({*next.game_x, 100, 800, 600}, next.offset.offset_x,
                                                     next.offset.offset_y, 35, color, false, focused)
                        : IndicatorState::hidden();
            if (next.save_failed) {
                light.undo_drop(state);
            } else {
                light.apply(state);
            }
        }
        EXPECT_EQ(light.position(), where);
    }
}

TEST(IndicatorPixels, ArePremultipliedWithAClearOutsideADarkRimAndASheen) {
    const auto pixels = indicator_pixels(34, green);
    ASSERT_EQ(pixels.size(), 34U * 34U);
    const auto at = [&](std::size_t x, std::size_t y) { return pixels[y * 34 + x]; };
    EXPECT_EQ(at(0, 0), 0U);
    EXPECT_EQ(at(1, 16), 0xF80A0F1CU);
    EXPECT_EQ(at(24, 24), 0xF832C663U);
    EXPECT_EQ(at(10, 10), 0xF85DD184U);
    EXPECT_EQ(at(0, 16), 0x7A05070EU);
}

}  // namespace
}  // namespace trevale
