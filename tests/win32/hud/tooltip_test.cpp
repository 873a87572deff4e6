/*
 * Feeds the tooltip an anchor, a state and a measured text width, and checks the text, place and
 * width it settles on. The tooltip remembers what it last showed, so repeated refreshes return
 * just the differences. The first test uses a new tooltip for each case, while the second keeps
 * one and depends on the order of its steps.
 */
#include "win32/hud/tooltip.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

// Gives the same width for whatever text is asked about. An empty width stands for a measurement
// that failed.
MeasureText measuring(std::optional<float> width) {
    return [width](std::string_view) { return width; };
}

TEST(HudTooltip, StaysWithinThePanelAndAboveItWhereThereIsRoom) {
    struct Case {
        HudButton button;
        int panel_y;
        std::optional<float> measured;
        TooltipView expected;
    };
    // Widths are rounded up and padded by 18, so 82.2 gives 83 + 18 = 101, and are held between 72
    // and 320; with no measurement 94 is used. The tip is centred on its button, 1226 - 50 = 1176,
    // but its right edge stops at 1330. It sits 28 above the panel; from y 79 that would be 51,
    // too near the client top at 50, so it goes 36 below, to 115.
    const Case cases[] = {
        {HudButton::Drag, 80, 82.2F, {"Arrastar painel", {1176, 52}, 101}},
        {HudButton::Drag, 79, 10, {"Arrastar painel", {1190, 115}, 72}},
        {HudButton::Close, 80, 82, {"Fechar Trevale", {1230, 52}, 100}},
        {HudButton::Expand, 80, 400, {"motivo", {1010, 52}, 320}},
        {HudButton::Settings, 80, std::nullopt, {"Configurações", {1235, 52}, 94}},
    };
    const HudState state{.expand = hud_expand::Unavailable{"motivo"},
                         .client_rect = ClientRect{100, 50, 800, 600}};
    for (const auto& [button, panel_y, measured, expected] : cases) {
        HudTooltip tooltip;
        tooltip.refresh(state, TooltipAnchor{button, {1000, panel_y}}, measuring(measured));
        EXPECT_EQ(tooltip.view(), expected) << expected.text;
    }
}

TEST(HudTooltip, FollowsItsButtonsMeaningAndIsOtherwiseLeftAlone) {
    HudState state{.expand = hud_expand::Toggle{false}};
    HudTooltip tooltip;
    const auto hover = [&](HudButton button) {
        return tooltip.refresh(state, TooltipAnchor{button, {}}, measuring(80));
    };
    EXPECT_EQ(hover(HudButton::Controller),
              (TooltipChanges{.place = true, .reshape = true, .show = true, .repaint = true}));
    EXPECT_EQ(tooltip.view()->text, "Desativar controle");
    EXPECT_EQ(hover(HudButton::Controller), TooltipChanges{});

    state.controller_enabled = false;
    // The new text has the same measured width, so the shape is kept while the tip is placed and
    // painted again.
    EXPECT_EQ(hover(HudButton::Controller), (TooltipChanges{.place = true, .repaint = true}));
    EXPECT_EQ(tooltip.view()->text, "Ativar controle");
    hover(HudButton::Expand);
    EXPECT_EQ(tooltip.view()->text, "Modo detalhado");

    state.expand = hud_expand::Hidden{};
    EXPECT_EQ(hover(HudButton::Expand), TooltipChanges{.hide = true});
    // It is already hidden, so losing the anchor changes nothing.
    EXPECT_EQ(tooltip.refresh(state, std::nullopt, measuring(80)), TooltipChanges{});

    state.expand = hud_expand::Toggle{true};
    EXPECT_TRUE(hover(HudButton::Expand).show);
    EXPECT_EQ(tooltip.view()->text, "Modo compacto");
}

}  // namespace
}  // namespace trevale
