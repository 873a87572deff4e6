#pragma once

#include <string>

#include <windows.h>

#include "win32/error.hpp"

namespace trevale::host {

// The program's icon group in its resources.
inline constexpr WORD program_icon_id = 32512;

// From now until WM_DESTROY, the window's messages go to `receiver->on_message`, which answers none
// to ask for the default handling.
inline void send_messages_to(HWND window, void* receiver) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(receiver));
}

template <typename Receiver>
LRESULT CALLBACK receiver_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* receiver = reinterpret_cast<Receiver*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        if (message == WM_DESTROY) send_messages_to(window, nullptr);
        if (const auto result = receiver->on_message(message, wparam, lparam)) return *result;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// A top-level window with the program's icon, whose class is registered on first use.
template <typename Receiver>
Win32Result<HWND> create_hidden_window(const std::wstring& class_name, const std::wstring& title,
                                       DWORD style) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = receiver_procedure<Receiver>;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(program_icon_id));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = class_name.c_str();
    if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return last_api_failure("RegisterClassExW");
    }
    HWND window =
        CreateWindowExW(0, class_name.c_str(), title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, window_class.hInstance, nullptr);
    if (window == nullptr) return last_api_failure("CreateWindowExW");
    return window;
}

}  // namespace trevale::host
