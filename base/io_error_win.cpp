#include <windows.h>

#include <array>

#include "base/io_error.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

IoError::Kind kind_of(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return IoError::Kind::NotFound;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return IoError::Kind::AlreadyExists;
        default: return IoError::Kind::Other;
    }
}

}  // namespace

IoError IoError::from_os(std::uint32_t code) {
    return {kind_of(code), code, system_message(code)};
}

IoError IoError::last() {
    return from_os(GetLastError());
}

std::string system_message(std::uint32_t code) {
    std::array<wchar_t, 2048> text{};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, 0, text.data(), text.size(), nullptr);
    return std::string(trim_end(to_utf8({text.data(), length})));
}

}  // namespace trevale
