// Prints the titles of the visible windows from the top down, as Windows has them stacked. The one in the
// foreground gets a star.
#include <windows.h>

#include <array>

#include "base/process.hpp"
#include "base/text.hpp"

int wmain() {
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        std::array<wchar_t, 128> title{};
        if (!IsWindowVisible(window) || GetWindowTextW(window, title.data(), title.size()) == 0) continue;
        trevale::write_to_console(trevale::to_utf8(title.data()) +
                                  (window == GetForegroundWindow() ? "*\n" : "\n"));
    }
    return 0;
}
