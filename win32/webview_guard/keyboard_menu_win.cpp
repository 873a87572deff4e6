#include <atomic>

#include <windows.h>

#include <commctrl.h>

#include "win32/webview_guard/webview_guard.hpp"
#include "win32/window_id_win.hpp"

namespace trevale {
namespace {

constexpr UINT_PTR subclass_id = 0x7A11;

std::atomic<bool> in_modal_loop{false};

LRESULT CALLBACK keyboard_menu_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                             UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
        case WM_SYSCOMMAND:
            // The system keeps the low four bits for itself.
            if ((wparam & 0xFFF0) == SC_KEYMENU) return 0;
            break;
        case WM_ENTERMENULOOP:
        case WM_ENTERSIZEMOVE: in_modal_loop = true; break;
        case WM_EXITMENULOOP:
        case WM_EXITSIZEMOVE: in_modal_loop = false; break;
        case WM_NCDESTROY:
            in_modal_loop = false;
            RemoveWindowSubclass(window, keyboard_menu_subclass_proc, subclass_id);
            break;
        default: break;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

Win32Result<> block_keyboard_menu(WindowId window) {
    if (SetWindowSubclass(to_hwnd(window), keyboard_menu_subclass_proc, subclass_id, 0) == FALSE) {
        return win32_failure(
            Win32Error::Api{"SetWindowSubclass", "janela inválida ou pertencente a outra thread"});
    }
    in_modal_loop = false;
    return {};
}

bool is_in_modal_loop() {
    return in_modal_loop;
}

}  // namespace trevale
