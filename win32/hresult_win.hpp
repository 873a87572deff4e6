/*
 * Turns a failed HRESULT into the program's error type, together with the name of the call that
 * gave it.
 */
#pragma once

#include <windows.h>

#include "win32/error.hpp"

namespace trevale {

inline Win32Error hresult_error(const char* api, HRESULT result) {
    return Win32Error::from_api(api, static_cast<std::uint32_t>(result));
}

inline Win32Result<> check(const char* api, HRESULT result) {
    // Success codes other than S_OK, such as S_FALSE, pass as success too.
    if (FAILED(result)) return std::unexpected(hresult_error(api, result));
    return {};
}

}  // namespace trevale
