/*
 * Turns an input name error into a Portuguese message; the messages are indexed by Kind and must
 * keep its order.
 */
#include "core/input_name_error.hpp"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace trevale {

std::string to_string(const InputNameError& error) {
    constexpr std::array<std::string_view, 3> messages{
        "tecla desconhecida: '{}'", "botão de controle desconhecido: '{}'", "atalho inválido: '{}'"};
    return fmt::format(fmt::runtime(messages[std::to_underlying(error.kind)]), error.text);
}

}  // namespace trevale
