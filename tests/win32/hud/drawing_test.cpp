#include "win32/hud/drawing.hpp"

#include <cmath>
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
    EXPECT_EQ(texts(state), "Trevale · Normal 11-208 | Pronto 26-319 | dica 11-319 | aviso 13-318");

    state.title = "T";
    state.expand = hud_expand::Toggle{};
    state.badge = "ÇÇÇÇÇÇÇÇÇÇ";  // ten characters, twenty bytes
    state.lure_active = true;
    state.notice->more = 3;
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

TEST(HudDrawing, TheNightlyWashIsFaintAndFadesOutAboveRow200) {
    const HudState state{.lines = std::vector<std::string>(20), .nightly = true};
    std::vector<shape::Box> rows;
    for (const Shape& drawn : draw_hud(state, std::nullopt, false).shapes) {
        const auto* box = std::get_if<shape::Box>(&drawn);
        if (box != nullptr && box->color.alpha < 1) rows.push_back(*box);
    }
    ASSERT_EQ(rows.size(), 199U);
    EXPECT_NEAR(rows.front().color.alpha, 0.2, 0.005);
    EXPECT_EQ(rows[88].color.rgb, 0x6366F1U);
    EXPECT_NEAR(rows.back().color.alpha, 0, 0.005);
    EXPECT_EQ(rows.back().rect.bottom, 200);
}

}  // namespace
}  // namespace trevale
