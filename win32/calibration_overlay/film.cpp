#include "win32/calibration_overlay/film.hpp"

#include <array>
#include <cstddef>

#include "base/saturating.hpp"

namespace trevale {
namespace {

constexpr std::int32_t min_tile_size = 8;
constexpr std::int32_t max_tile_size = 500;

struct Prompt {
    std::string_view title;
    std::string_view instruction;
};

// Indexed by kind.
constexpr std::array<Prompt, 4> first_prompts{{
    {"CALIBRAÇÃO DA TELA (1/2) — Personagem", "Clique no canto INFERIOR DIREITO do tile do seu personagem."},
    {"GUILD DAILY (1/2) — Botão Renovar", "Clique exatamente sobre o botão RENOVAR no jogo."},
    {"GUILD DAILY (2/2) — Botão Confirmar",
     "Com a confirmação aberta no jogo, clique exatamente sobre CONFIRMAR."},
    {"AÇÃO COMPOSTA — Marcar ponto do mouse",
     "Clique exatamente sobre o ponto da janela do jogo onde o mouse deve atuar."},
}};

constexpr Prompt second_tile_prompt{
    "CALIBRAÇÃO DA TELA (2/2) — Tamanho do Tile",
    "Agora clique no canto INFERIOR DIREITO do tile À DIREITA do personagem."};

film_outcome::Cancelled cancelled(FilmCancel how) {
    switch (how) {
        case FilmCancel::Escape: return {"Calibração cancelada (Esc)."};
        case FilmCancel::RightButton: return {"Calibração cancelada pelo botão direito."};
        case FilmCancel::Closed: break;
    }
    return {"Calibração cancelada."};
}

FilmCapture point_capture(CalibrationKind kind, CapturedPoint captured) {
    if (kind == CalibrationKind::GuildDailyRenew) return film_capture::GuildDailyRenew{captured};
    if (kind == CalibrationKind::GuildDailyConfirm) return film_capture::GuildDailyConfirm{captured};
    return film_capture::CompositePoint{captured};
}

}  // namespace

std::optional<film_capture::ScreenAndTile> tile_from_clicks(Point first, Point second, ClientSize size) {
    const std::int32_t tile = saturating_sub(second.x, first.x);
    if (tile < min_tile_size || tile > max_tile_size) return std::nullopt;
    const Point player{saturating_sub(first.x, tile / 2), saturating_sub(first.y, tile / 2)};
    if (!point_in_client(size, player)) return std::nullopt;
    return film_capture::ScreenAndTile{tile, player, size};
}

void FilmState::click(Point point) {
    if (finished()) return;
    if (kind_ == CalibrationKind::ScreenAndTile) {
        click_tile_corner(point);
    } else {
        mark(point);
    }
}

void FilmState::cancel(FilmCancel how) {
    if (!finished()) outcome_ = cancelled(how);
}

FilmOutcome FilmState::outcome() const {
    return outcome_.value_or(cancelled(FilmCancel::Closed));
}

std::string FilmState::instructions() const {
    const Prompt& prompt =
        player_point_ ? second_tile_prompt : first_prompts.at(static_cast<std::size_t>(kind_));
    std::string text;
    text.append(prompt.title).append("\r\n").append(prompt.instruction).append("\r\n");
    if (!warning_.empty()) text.append("Aviso: ").append(warning_).append("\r\n");
    return text + "Pressione Esc ou clique com o botão direito para cancelar.";
}

void FilmState::click_tile_corner(Point point) {
    if (!point_in_client(client_size_, point)) {
        warning_ = "Clique dentro da área do jogo.";
    } else if (!player_point_) {
        player_point_ = point;
        warning_ = {};
    } else if (const auto tile = tile_from_clicks(*player_point_, point, client_size_)) {
        outcome_ = film_outcome::Captured{*tile};
    } else {
        warning_ = "Clique no tile À DIREITA do personagem (distância mínima 8 px).";
    }
}

void FilmState::mark(Point point) {
    if (point_in_client(client_size_, point)) {
        outcome_ = film_outcome::Captured{point_capture(kind_, {point, client_size_})};
    } else {
        warning_ = "Marque um ponto dentro da área do jogo.";
    }
}

}  // namespace trevale
