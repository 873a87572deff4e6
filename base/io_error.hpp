#pragma once

#include <cstdint>
#include <expected>
#include <string>

namespace trevale {

// A failure that the operating system reported.
struct IoError {
    enum class Kind { NotFound, AlreadyExists, InvalidData, Other };

    Kind kind = Kind::Other;
    std::uint32_t code = 0;
    std::string message;

    // From the value of GetLastError.
    static IoError from_os(std::uint32_t code);
    static IoError last();
};

template <class T = void>
using IoResult = std::expected<T, IoError>;

inline std::string to_string(const IoError& error) {
    return error.code == 0 ? error.message : error.message + " (os error " + std::to_string(error.code) + ")";
}

// The system's text for an error code or HRESULT without trailing white space; empty when it has none.
std::string system_message(std::uint32_t code);

}  // namespace trevale
