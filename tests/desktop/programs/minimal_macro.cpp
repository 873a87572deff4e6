// The least that a hook-and-inject program can do, as the floor of the latency benchmark: it swallows F1
// and taps Q.
#include <windows.h>

#include "base/process.hpp"

namespace {

constexpr WORD q_scan_code = 0x10;

LRESULT CALLBACK on_key(int code, WPARAM message, LPARAM lparam) {
    if (code < 0 || reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam)->vkCode != VK_F1) {
        return CallNextHookEx(nullptr, code, message, lparam);
    }
    if (message == WM_KEYDOWN) PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
    return 1;
}

void send_q(DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD, .ki = {.wScan = q_scan_code, .dwFlags = KEYEVENTF_SCANCODE | flags}};
    SendInput(1, &input, sizeof input);
}

}  // namespace

int wmain() {
    if (SetWindowsHookExW(WH_KEYBOARD_LL, on_key, nullptr, 0) == nullptr) return 1;
    trevale::write_to_console("ready\n");
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        if (message.message != WM_APP) continue;
        send_q(0);
        send_q(KEYEVENTF_KEYUP);
    }
    return 0;
}
