#include "win32/shell.hpp"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "base/text.hpp"
#include "win32/shell_calls.hpp"

namespace trevale {
namespace {

constexpr std::int64_t last_shell_error_code = 32;

constexpr bool is_control(unsigned char c) {
    return c < 32 || c == 127;
}

std::unexpected<Win32Error> url_error(std::string message) {
    return win32_failure(Win32Error::Api{"ShellExecuteW", std::move(message)});
}

}  // namespace

bool ask_install_update(std::string_view version) {
    version = trim(version);
    return ask_yes_no_cancel("Trevale Macro — Atualização disponível",
                             fmt::format("A versão {} do Trevale está disponível.\n\n"
                                         "O Trevale será FECHADO para instalar agora.\n"
                                         "Salvamento pendente será perdido.\n\n"
                                         "Deseja atualizar agora?\n\n"
                                         "Sim = Atualizar agora | Não/Cancelar = Mais tarde",
                                         version.empty() ? "nova" : version));
}

Win32Result<> open_external_url(std::string_view url) {
    url = trim(url);
    if (url.empty()) return url_error("URL vazia");
    if (std::ranges::any_of(url, is_control)) return url_error("URL com controle");
    const std::string lowered = ascii_lower(url);
    if (!lowered.starts_with("https://") && !lowered.starts_with("http://")) {
        return url_error("esquema fora de http(s)");
    }
    const std::int64_t code = shell_open(url);
    if (code <= last_shell_error_code) return url_error(fmt::format("shell recusou a URL (código {})", code));
    return {};
}

}  // namespace trevale
