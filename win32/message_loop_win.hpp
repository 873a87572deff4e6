#pragma once

#include <windows.h>

#include <utility>

#include "win32/error.hpp"

namespace trevale {

// Gives this thread its message queue and returns its id. A worker calls it before it reports, so that
// a message posted after the spawn always finds the queue.
inline DWORD create_message_queue() {
    MSG message;
    PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE);
    return GetCurrentThreadId();
}

// Runs until WM_QUIT. `on_thread_message(const MSG&)` gets the messages that belong to no window.
template <class OnThreadMessage>
void run_message_loop(OnThreadMessage on_thread_message) {
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        if (message.hwnd == nullptr) on_thread_message(message);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

inline void run_message_loop() {
    run_message_loop([](const MSG&) {});
}

inline Win32Result<> post_thread_message(DWORD thread_id, UINT message) {
    if (!PostThreadMessageW(thread_id, message, 0, 0)) return last_api_failure("PostThreadMessageW");
    return {};
}

// Owns a window; it must be dropped on the thread that created the window.
class OwnedWindow {
public:
    OwnedWindow() = default;
    explicit OwnedWindow(HWND window) : window_(window) {}
    OwnedWindow(OwnedWindow&& other) noexcept : window_(other.release()) {}
    OwnedWindow& operator=(OwnedWindow&& other) noexcept {
        std::swap(window_, other.window_);
        return *this;
    }
    ~OwnedWindow() { destroy(); }

    HWND get() const { return window_; }
    explicit operator bool() const { return window_ != nullptr; }
    // For a window that has been destroyed by other means.
    HWND release() { return std::exchange(window_, nullptr); }
    void destroy() {
        if (HWND window = release()) DestroyWindow(window);
    }

private:
    HWND window_ = nullptr;
};

}  // namespace trevale
