/*
 * Drives FilmState with clicks, without a window, and reads back its instructions and its outcome.
 * A screen calibration takes two corners and turns them into a tile, while the other kinds take
 * one point. A bad click changes only the warning in the text, and the first accepted result is
 * final. The last test goes through CalibrationOverlay::spawn, which must refuse an empty client
 * area.
 */
#include "win32/calibration_overlay/film.hpp"

#include <gtest/gtest.h>

#include "win32/calibration_overlay/calibration_overlay.hpp"

namespace trevale {
namespace {

using film_capture::ScreenAndTile;

constexpr ClientSize size{800, 600};

FilmOutcome captured(FilmCapture capture) {
    return film_outcome::Captured{capture};
}

bool says(const FilmState& film, std::string_view text) {
    return film.instructions().contains(text);
}

TEST(Film, MeasuresATileByTheHorizontalDistanceOfTwoCorners) {
    struct Case {
        Point first;
        Point second;
        std::optional<ScreenAndTile> expected;
    };
    // The tile is the second x minus the first, from 8 to 500; height does not matter. Half a
    // tile, rounded down, is taken from the first corner to give the point: 500 and 400 with a
    // tile of 40 give 480 and 380, and a tile of 9 takes off 4. In the last case 10 - 20 is
    // negative, so the point would lie outside.
    const Case cases[] = {
        {{500, 400}, {540, 380}, ScreenAndTile{40, {480, 380}, size}},
        {{500, 400}, {509, 400}, ScreenAndTile{9, {496, 396}, size}},
        {{500, 400}, {508, 400}, ScreenAndTile{8, {496, 396}, size}},
        {{250, 250}, {750, 400}, ScreenAndTile{500, {0, 0}, size}},
        {{500, 400}, {507, 400}, std::nullopt},
        {{500, 400}, {460, 400}, std::nullopt},
        {{260, 260}, {761, 400}, std::nullopt},
        {{10, 10}, {50, 10}, std::nullopt},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(tile_from_clicks(first, second, size), expected) << first.x << " to " << second.x;
    }
}

TEST(Film, ExplainsABadClickAndKeepsTheFirstCorner) {
    FilmState film(CalibrationKind::ScreenAndTile, size);
    // Valid columns run from 0 to 799, so 800 is just outside.
    film.click({800, 10});
    EXPECT_EQ(film.instructions(),
              "CALIBRAÇÃO DA TELA (1/2) — Personagem\r\n"
              "Clique no canto INFERIOR DIREITO do tile do seu personagem.\r\n"
              "Aviso: Clique dentro da área do jogo.\r\n"
              "Pressione Esc ou clique com o botão direito para cancelar.");

    film.click({500, 400});
    EXPECT_TRUE(says(film, "(2/2)"));
    EXPECT_FALSE(says(film, "Aviso"));
    // Only 5 px from the first corner, below the minimum of 8.
    film.click({505, 400});
    EXPECT_TRUE(says(film, "mínima 8 px"));
    film.click({540, 600});
    EXPECT_TRUE(says(film, "dentro da área"));
    EXPECT_FALSE(film.finished());

    film.click({540, 380});
    EXPECT_EQ(film.outcome(), captured(ScreenAndTile{40, {480, 380}, size}));
}

TEST(Film, CapturesOnePointForTheOtherKindsAndNothingReplacesIt) {
    // The last pixel inside the area, which must still be accepted.
    constexpr CapturedPoint point{{799, 599}, size};
    const std::tuple<CalibrationKind, std::string_view, FilmCapture> cases[] = {
        {CalibrationKind::GuildDailyRenew, "RENOVAR", film_capture::GuildDailyRenew{point}},
        {CalibrationKind::GuildDailyConfirm, "CONFIRMAR", film_capture::GuildDailyConfirm{point}},
        {CalibrationKind::CompositePoint, "COMPOSTA", film_capture::CompositePoint{point}},
    };
    for (const auto& [kind, word, capture] : cases) {
        FilmState film(kind, size);
        film.click({-1, 0});
        EXPECT_TRUE(says(film, word) && says(film, "Aviso: Marque um ponto")) << film.instructions();
        film.click(point.point);
        // The film is already finished, so neither this click nor the cancel may change its
        // outcome.
        film.click({1, 1});
        film.cancel(FilmCancel::Escape);
        EXPECT_EQ(film.outcome(), captured(capture));
    }
}

TEST(Film, RefusesAnEmptyClientAreaWithoutAnOutcome) {
    auto [sender, results] = make_channel<FilmOutcome>(1);
    const auto film = CalibrationOverlay::spawn(CalibrationKind::CompositePoint, {0, 0, 800, 0}, sender);
    ASSERT_FALSE(film);
    EXPECT_TRUE(to_string(film.error()).contains("área cliente da janela-alvo inválida"));
    EXPECT_FALSE(results.try_recv());
}

}  // namespace
}  // namespace trevale
