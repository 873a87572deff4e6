#include "host/message_pump.hpp"

#include <optional>

#include <windows.h>

#include <objbase.h>

#include "host/window_class_win.hpp"
#include "win32/hresult_win.hpp"
#include "win32/message_loop_win.hpp"

namespace trevale::host {
namespace {

// Sent to a window, since the loop of a menu or a drag drops messages addressed to the thread.
constexpr UINT wake_message = WM_APP;

}  // namespace

struct MessagePump::Native {
    HWND window = nullptr;
    std::function<void()> on_wake;

    std::optional<LRESULT> on_message(UINT message, WPARAM, LPARAM) const {
        if (message == wake_message) on_wake();
        // The default answer to a close request from outside would destroy the window.
        if (message == wake_message || message == WM_CLOSE) return 0;
        return std::nullopt;
    }
};

MessagePump::MessagePump(std::unique_ptr<Native> native) : native_(std::move(native)) {}

MessagePump::~MessagePump() {
    DestroyWindow(native_->window);
    CoUninitialize();
}

Win32Result<std::unique_ptr<MessagePump>> MessagePump::create(std::function<void()> on_wake) {
    // WebView2 lives in a single-threaded apartment.
    const auto apartment = check("CoInitializeEx", CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (!apartment) return std::unexpected(apartment.error());
    const auto window = create_hidden_window<Native>(L"TrevaleEventLoop", L"", WS_POPUP);
    if (!window) {
        CoUninitialize();
        return std::unexpected(window.error());
    }
    auto native = std::make_unique<Native>(Native{*window, std::move(on_wake)});
    send_messages_to(*window, native.get());
    return std::unique_ptr<MessagePump>(new MessagePump(std::move(native)));
}

void MessagePump::run() {
    run_message_loop();
}

void MessagePump::wake() {
    PostMessageW(native_->window, wake_message, 0, 0);
}

void MessagePump::stop() {
    // An open menu would otherwise keep its own loop running until the user dismissed it.
    EndMenu();
    PostQuitMessage(0);
}

}  // namespace trevale::host
