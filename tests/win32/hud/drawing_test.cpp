/*
 * Checks the HUD through the list of shapes that draw_hud returns, without painting anything. One
 * helper writes out the texts with their columns, another the three colours of a button, and the
 * tests compare those strings. They cover how texts share a line, what a drag or the expand switch
 * changes, the button states and the nightly wash. Both helpers rely on the order of the shapes,
 * so a change in painting order shows up here.
 */
#include "win32/hud/drawing.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace trevale {
namespace {

// Every text of a frame with its columns, in painting order: "Pronto 26-319 | ...".
std::string texts(const HudState& state, bool dragging = false) {
    std::string result;
    for (const Shape& drawn : draw_hud(state, std::nullopt, dragging).shapes) {
        const auto* text = std::get_if<shape::Text>(&drawn);
        if (text == nullptr) continue;
        result += (result.empty() ? "" : " | ") + text->text + ' ' +
                  std::to_string(std::lround(text->rect.left)) + '-' +
                  std::to_string(std::lround(text->rect.right));
    }
    return result;
}

TEST(HudDrawing, TextsMakeRoomForWhatSharesTheirLine) {
    HudState state{.title = "  ", .badge = " ", .hint = "dica", .notice = HudNotice{"aviso"}};
    // A blank title falls back to the default one, and a blank badge is not drawn, so the status
    // keeps the full width up to 319.
    EXPECT_EQ(texts(state), "Trevale · Normal 11-208 | Pronto 26-319 | dica 11-319 | aviso 13-318");

    state.title = "T";
    state.expand = hud_expand::Toggle{};
    state.badge = "ÇÇÇÇÇÇÇÇÇÇ";  // ten characters, twenty bytes
    state.lure_active = true;
    state.notice->more = 3;
    // Each neighbour shortens the text to its left. The expand button moves the title's end from
    // 208 to 180, the badge starting at 240 ends the status at 232, and LURE at 280 ends the hint
    // at 272. The badge is measured in characters: ten take 80 px, while twenty, as in the last
    // case, take 120.
    EXPECT_EQ(texts(state),
              "T 11-180 | ÇÇÇÇÇÇÇÇÇÇ 240-320 | Pronto 26-232 | LURE 280-320 | dica 11-272 | +3 292-318 | "
              "aviso 13-288");

    EXPECT_EQ(texts({.title = "T", .badge = "X"}), "T 11-208 | X 266-320 | Pronto 26-258");
    EXPECT_EQ(texts({.title = "T", .badge = "XXXXXXXXXXXXXXXXXXXX"}),
              "T 11-208 | XXXXXXXXXXXXXXXXXXXX 200-320 | Pronto 26-192");
}

TEST(HudDrawing, ADragReplacesTheStatusAndItsBadge) {
    EXPECT_EQ(texts({.title = "T", .badge = "X"}, true), "T 11-208 | Arrastando painel... 26-319");
}

TEST(HudDrawing, DetailsAppearOnlyWhenExpanded) {
    HudState state{.title = "T", .details = {{"Volta", "12s"}}, .expand = hud_expand::Toggle{false}};
    EXPECT_EQ(texts(state), "T 11-180 | Pronto 26-319");
    state.expand = hud_expand::Toggle{true};
    EXPECT_EQ(texts(state), "T 11-180 | Pronto 26-319 | Volta 11-97 | 12s 101-319");
}

// A button's fill, edge and icon colours, as "fill/edge/icon"; empty when it is not drawn.
std::string skin(const DisplayList& list, HudButton button) {
    const auto [left, top] = hud_button_origin(button);
    const RectF rect{static_cast<float>(left), static_cast<float>(top),
                     static_cast<float>(left + hud_button_size), static_cast<float>(top + hud_button_size)};
    const auto hex = [](Color color) {
        char text[16];
        std::snprintf(text, sizeof text, "%06X@%.2f", color.rgb, color.alpha);
        return std::string(text);
    };
    // A button is drawn as three shapes in a row: fill, edge and icon. The fill is found by its
    // exact rectangle, and i + 2 keeps the two that follow inside the list.
    for (std::size_t i = 0; i + 2 < list.shapes.size(); ++i) {
        const auto* fill = std::get_if<shape::RoundedBox>(&list.shapes[i]);
        if (fill == nullptr || fill->rect != rect) continue;
        // std::get throws if the shape after the fill is not a rounded box, so a changed order
        // fails the test.
        const auto& edge = std::get<shape::RoundedBox>(list.shapes[i + 1]);
        const Color icon = std::visit([](const auto& drawn) { return drawn.color; }, list.shapes[i + 2]);
        return hex(fill->color) + '/' + hex(edge.color) + '/' + hex(icon);
    }
    return "";
}

TEST(HudDrawing, ButtonsShowTheirStateInTheirColours) {
    struct Case {
        HudExpandButton expand;
        std::optional<HudButton> hover;
        bool dragging;
        HudButton button;
        std::string_view expected;
    };
    // Hover brightens the fill from 222C3E to 314056, but an unavailable button keeps its faded
    // colours. A drag without hover brightens the drag button too and also colours its edge. A
    // hidden button yields an empty string even when hovered.
    const Case cases[] = {
        {hud_expand::Hidden{}, HudButton::Expand, false, HudButton::Expand, ""},
        {hud_expand::Unavailable{"x"}, HudButton::Expand, false, HudButton::Expand,
         "161D2A@1.00/2B374E@0.50/64748B@0.55"},
        {hud_expand::Toggle{}, HudButton::Expand, false, HudButton::Expand,
         "314056@1.00/2B374E@1.00/F1F5F9@1.00"},
        {hud_expand::Toggle{}, std::nullopt, false, HudButton::Expand, "222C3E@1.00/2B374E@1.00/F1F5F9@1.00"},
        {hud_expand::Hidden{}, HudButton::Drag, false, HudButton::Drag,
         "314056@1.00/2B374E@1.00/38BDF8@1.00"},
        {hud_expand::Hidden{}, std::nullopt, true, HudButton::Drag, "314056@1.00/38BDF8@1.00/38BDF8@1.00"},
        {hud_expand::Hidden{}, HudButton::Controller, false, HudButton::Controller,
         "314056@1.00/F59E0B@1.00/F59E0B@1.00"},
        {hud_expand::Hidden{}, HudButton::Settings, false, HudButton::Settings,
         "314056@1.00/2B374E@1.00/F1F5F9@1.00"},
        {hud_expand::Hidden{}, HudButton::Close, false, HudButton::Close,
         "7F1D1D@0.90/F43F5E@0.85/F1F5F9@1.00"},
        {hud_expand::Hidden{}, std::nullopt, false, HudButton::Close, "222C3E@1.00/2B374E@1.00/CBD5E1@1.00"},
    };
    for (const auto& [expand, hover, dragging, button, expected] : cases) {
        const HudState state{.expand = expand};
        EXPECT_EQ(skin(draw_hud(state, hover, dragging), button), expected)
            << static_cast<int>(button) << " hovered " << hover.has_value() << " dragging " << dragging;
    }
}

TEST(HudDrawing, TheNightlyWashIsFaintAndFadesOutAboveRow200) {
    // Twenty empty lines give the panel height without adding text to check.
    const HudState state{.lines = std::vector<std::string>(20), .nightly = true};
    std::vector<shape::Box> rows;
    for (const Shape& drawn : draw_hud(state, std::nullopt, false).shapes) {
        const auto* box = std::get_if<shape::Box>(&drawn);
        // Only translucent plain boxes are collected, which picks out the wash; an opaque box is
        // skipped.
        if (box != nullptr && box->color.alpha < 1) rows.push_back(*box);
    }
    // ASSERT stops the test here on a wrong count, before front() and rows[88] read entries that
    // may not exist.
    ASSERT_EQ(rows.size(), 199U);
    EXPECT_NEAR(rows.front().color.alpha, 0.2, 0.005);
    EXPECT_EQ(rows[88].color.rgb, 0x6366F1U);
    EXPECT_NEAR(rows.back().color.alpha, 0, 0.005);
    // 199 rows ending at 200 fit rows one pixel high that start at 1.
    EXPECT_EQ(rows.back().rect.bottom, 200);
}

}  // namespace
}  // namespace trevale
