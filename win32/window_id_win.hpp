#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

#include "core/window_info.hpp"

namespace trevale {

inline HWND to_hwnd(WindowId window) {
    return reinterpret_cast<HWND>(std::to_underlying(window));
}

inline WindowId to_window_id(HWND window) {
    return WindowId{reinterpret_cast<std::uintptr_t>(window)};
}

}  // namespace trevale
