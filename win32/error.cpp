#include "win32/error.hpp"

#include <fmt/core.h>

namespace trevale {
namespace {

constexpr std::uint32_t hresult_of(std::uint32_t code) {
    const bool already_one = code == 0 || code >= 0x8000'0000;
    return already_one ? code : 0x8007'0000 | (code & 0xFFFF);
}

struct DisplayText {
    std::string operator()(Win32Error::AlreadyRunning) const {
        return "já existe uma instância do Trevale Macro em execução";
    }
    std::string operator()(const Win32Error::Api& error) const {
        return fmt::format("falha na chamada Win32 '{}': {}", error.api, error.message);
    }
    std::string operator()(Win32Error::InputBusy) const {
        return "o envio aguarda a soltura de uma entrada do macro";
    }
    std::string operator()(Win32Error::InputCancelled) const {
        return "a ação perdeu a janela-alvo ou foi cancelada";
    }
    std::string operator()(Win32Error::InvalidWindow error) const {
        return fmt::format("a janela-alvo (id={}) não é mais válida", error.window_id);
    }
    std::string operator()(const Win32Error::ThreadSpawn& error) const {
        return fmt::format("falha ao inicializar thread Win32 '{}': {}", error.name, to_string(error.source));
    }
};

}  // namespace

Win32Error Win32Error::from_api(const char* api, std::uint32_t code) {
    const std::uint32_t hresult = hresult_of(code);
    const std::string text = system_message(hresult);
    const std::string number = fmt::format("0x{:08X}", hresult);
    return {Api{api, text.empty() ? number : fmt::format("{} ({})", text, number)}};
}

std::string to_string(const Win32Error& error) {
    return std::visit(DisplayText{}, error.cause);
}

}  // namespace trevale
