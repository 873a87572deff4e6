/*
 * Gives an ActionError its code and its Portuguese message from one table built at compile time.
 * The enumerator's value is the row's index, so the rows must keep the order of the enum; two
 * swapped rows would still build and give each error the other's texts. The returned views point
 * at string literals and stay valid for the whole run.
 */
#include "core/action_error.hpp"

#include <array>
#include <utility>

namespace trevale {
namespace {

struct ErrorTexts {
    std::string_view code;
    std::string_view message;
};

// Indexed by ActionError.
constexpr auto texts = std::to_array<ErrorTexts>({
    {"lure_disabled", "Lure desligado nas Configurações"},
    {"lure_not_calibrated", "Lure precisa da tela calibrada"},
    {"lure_window_resized", "Lure: recalibre a tela"},
    {"lure_missing_poke_move_key", "Lure sem tecla Mover Pokémon"},
    {"guild_daily_not_calibrated", "Guild daily sem calibração"},
    {"guild_daily_missing_confirm", "Guild daily: falta calibrar Confirmar"},
    {"guild_daily_window_resized", "Guild daily: recalibre na janela atual"},
    {"guild_daily_needs_focus", "Guild daily precisa do jogo em foco"},
    {"composite_not_calibrated", "Composta: falta marcar ponto do mouse"},
    {"composite_window_resized", "Composta: recalibre os pontos na janela atual"},
    {"composite_needs_focus", "Composta com mouse precisa do jogo em foco"},
    {"composite_empty", "Composta vazia: sem passos executáveis"},
    {"combo_empty", "Ação principal sem teclas configuradas"},
    {"combo_interrupted", "Combo interrompido: alvo mudou"},
    {"capture_no_balls", "Captura sem balls configuradas"},
    {"send_failed", "Falha ao enviar tecla ao jogo"},
});
// Stops the build when the row count and the enum drift apart, as long as SendFailed stays the
// last enumerator: with 16 rows its value must be 15.
static_assert(texts.size() == std::to_underlying(ActionError::SendFailed) + 1U);

}  // namespace

std::string_view code(ActionError error) {
    return texts[std::to_underlying(error)].code;
}

std::string_view message(ActionError error) {
    return texts[std::to_underlying(error)].message;
}

}  // namespace trevale
