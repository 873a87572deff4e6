#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <variant>

#include "base/io_error.hpp"

namespace trevale {

// A failure of the Windows layer.
struct Win32Error {
    struct AlreadyRunning {};
    struct Api {
        const char* api;
        std::string message;
    };
    struct InputBusy {};
    struct InputCancelled {};
    struct InvalidWindow {
        std::uint64_t window_id;
    };
    struct ThreadSpawn {
        const char* name;
        IoError source;
    };

    std::variant<AlreadyRunning, Api, InputBusy, InputCancelled, InvalidWindow, ThreadSpawn> cause;

    // `code` is a last-error code or a failed HRESULT.
    static Win32Error from_api(const char* api, std::uint32_t code);
    // For the call that has just failed on this thread.
    static Win32Error last(const char* api) { return from_api(api, IoError::last().code); }

    template <class Cause>
    bool is() const {
        return std::holds_alternative<Cause>(cause);
    }
};

template <class T = void>
using Win32Result = std::expected<T, Win32Error>;

// `return win32_failure(Win32Error::InputBusy{});`
template <class Cause>
std::unexpected<Win32Error> win32_failure(Cause cause) {
    return std::unexpected(Win32Error{std::move(cause)});
}

inline std::unexpected<Win32Error> last_api_failure(const char* api) {
    return std::unexpected(Win32Error::last(api));
}

std::string to_string(const Win32Error& error);

}  // namespace trevale
