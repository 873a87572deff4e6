/*
 * Renders broken configuration rules as text for the player and for the log. Both forms read one
 * table, which gives each kind its name and its message. Values are matched to placeholders by
 * position: take_placeholder consumes the message from the front, once for each value. The
 * player's text keeps the words between placeholders, and the log keeps the placeholder names.
 */
#include "core/config/config_error.hpp"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"

namespace trevale {
namespace {

struct KindTexts {
    // Appears in the log as it stands and should match the enumerator at the same index.
    std::string_view name;
    std::string_view message;  // its placeholders also name the values in the log
};

// Indexed by ConfigError::Kind.
constexpr auto kinds = std::to_array<KindTexts>({
    {"InvalidDeadzone", "deadzone inválida ({value}): deve estar entre {min} e {max}"},
    {"PanelPosOutOfRange", "posição do painel HUD fora da faixa permitida: ({x}, {y})"},
    {"InvalidTileSize", "tamanho do tile inválido ({value_px} px): deve estar entre {min_px} e {max_px} px"},
    {"DuplicateMovementKey", "tecla de movimento duplicada: '{key}'"},
    {"EmptyImmediateCombo", "a sequência principal do combo precisa ter pelo menos 1 ação"},
    {"TooManyComboSteps", "muitas ações na sequência ({count}): máximo permitido é {max}"},
    {"InvalidActionName", "nome de ação inválido no combo (vazio ou maior que {max_len} caracteres)"},
    {"InvalidReviveAfter", "tempo de pós-combo inválido ({value_ms} ms): máximo permitido é {max_ms} ms"},
    {"InvalidFineTuning", "parâmetro de Fine Tuning inválido ('{field}' = {value}): {reason}"},
    {"UnknownBoundAction", "botão '{button}' referencia ação inexistente no catálogo: '{action_name}'"},
    {"InvalidCallPokemonSlot",
     "botão '{button}' referencia slot de chamada Pokémon inválido: {slot} (esperado 1..=6)"},
    {"DuplicateCustomAction", "ação personalizada duplicada no catálogo: '{name}'"},
    {"ReservedCustomActionName",
     "nome reservado para ação padrão fixa não pode ser usado em ação personalizada: '{name}'"},
    {"DuplicateHotkey", "atalho '{hotkey}' está duplicado em mais de uma ação"},
    {"InvalidRotationConfig", "configuração de rotação inválida: {reason}"},
    {"TooManyCompositeActions", "muitas ações compostas ({count}): máximo permitido é {max}"},
    {"InvalidCompositeAction", "ação composta inválida: {reason}"},
    {"UnknownBoundComposite", "botão '{button}' referencia ação composta inexistente (id {id})"},
});
// Checks the number of rows, not their order. A kind added at the end of the enum needs a row here
// and must replace the one named in this check.
static_assert(kinds.size() == std::to_underlying(ConfigError::Kind::UnknownBoundComposite) + 1U);

struct Placeholder {
    std::string_view text_before;
    std::string_view name;
};

// Takes everything up to the end of the next placeholder off the front of the message.
Placeholder take_placeholder(std::string_view& message) {
    // From "deadzone inválida ({value}): deve" this takes the text "deadzone inválida (" and the
    // name "value", leaving "): deve". A placeholder must remain in the message, so an error may
    // not carry more values than its message has placeholders.
    const auto open = message.find('{');
    const auto close = message.find('}');
    const Placeholder placeholder{message.substr(0, open), message.substr(open + 1, close - open - 1)};
    message.remove_prefix(close + 1);
    return placeholder;
}

std::string log_form(const ConfigError& error) {
    // This copies the row, so consuming the message below leaves the table untouched.
    auto [name, message] = kinds[std::to_underlying(error.kind)];
    // Without values only the bare name is logged, with no braces.
    if (error.values.empty()) return std::string(name);
    std::vector<std::string> fields;
    fields.reserve(error.values.size());
    for (const ConfigError::Value& value : error.values) {
        fields.push_back(fmt::format("{}: {}", take_placeholder(message).name, value.logged));
    }
    // Doubled braces are fmt's escape for single ones, giving for instance "InvalidTileSize {
    // value_px: 5, min_px: 10, max_px: 20 }".
    return fmt::format("{} {{ {} }}", name, join(fields, ", "));
}

}  // namespace

std::string to_string(const ConfigError& error) {
    std::string_view message = kinds[std::to_underlying(error.kind)].message;
    std::string text;
    for (const ConfigError::Value& value : error.values) {
        // Values go into the result and never back into the message, so braces in a name the
        // player typed are not read as a placeholder.
        text.append(take_placeholder(message).text_before).append(value.shown);
    }
    // Adds what follows the last placeholder, or the whole message when there are no values.
    return text.append(message);
}

std::string debug_text(const std::vector<ConfigError>& errors) {
    std::vector<std::string> forms;
    forms.reserve(errors.size());
    for (const ConfigError& error : errors) forms.push_back(log_form(error));
    return fmt::format("[{}]", join(forms, ", "));
}

}  // namespace trevale
