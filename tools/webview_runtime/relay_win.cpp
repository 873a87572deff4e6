/*
 * Carries JSON lines between the relay's socket and the rest of the runtime. A detached thread
 * reads and parses them and hands each to defer(), which posts it to a message-only window; the
 * window's procedure then runs it on the thread that made the first connection. That thread must
 * pump messages, or nothing is delivered. Sending happens directly on the calling thread, under a
 * lock. Conversions between UTF-16, UTF-8 and base64 complete it.
 */
#include "tools/webview_runtime/relay_win.hpp"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <winsock2.h>

#include <windows.h>

#include <wincrypt.h>

namespace trevale::stand_in {
namespace {

SOCKET relay = INVALID_SOCKET;
HWND task_window = nullptr;
DWORD apartment_thread = 0;

LRESULT CALLBACK run_task(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_APP) return DefWindowProcW(window, message, wparam, lparam);
    // Takes back the ownership that defer() gave up, so the task is freed even if it throws.
    const std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(lparam));
    (*task)();
    return 0;
}

void read_lines(const std::function<void(const json&)>& on_message) {
    std::string pending;
    std::array<char, 65536> buffer{};
    for (int count = 0; (count = recv(relay, buffer.data(), buffer.size(), 0)) > 0;) {
        pending.append(buffer.data(), static_cast<std::size_t>(count));
        // One recv may hold several lines or end inside one. After `{"a":1}\n{"b"` the first
        // object is delivered and `{"b"` waits in `pending` for the rest.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            defer([on_message, message = json::parse(pending.substr(0, end))] { on_message(message); });
            pending.erase(0, end + 1);
        }
    }
}

bool open_socket() {
    const char* port = std::getenv("WEBVIEW_RELAY_PORT");
    WSADATA winsock{};
    if (port == nullptr || WSAStartup(MAKEWORD(2, 2), &winsock) != 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(std::strtoul(port, nullptr, 10)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    relay = socket(AF_INET, SOCK_STREAM, 0);
    const BOOL no_delay = TRUE;
    setsockopt(relay, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&no_delay), sizeof(no_delay));
    return connect(relay, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

}  // namespace

bool connect_relay(std::function<void(const json&)> on_message) {
    // The result of the first call is kept for good: after a failure no later call tries again,
    // and a later `on_message` is ignored.
    static const bool connected = [&] {
        if (!open_socket()) return false;
        apartment_thread = GetCurrentThreadId();
        // The window belongs to the thread that creates it, which is where its posted tasks run.
        // It must exist before the reader starts, since the reader posts to it.
        task_window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(task_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(run_task));
        std::thread(read_lines, std::move(on_message)).detach();
        return true;
    }();
    return connected;
}

bool on_apartment_thread() {
    return GetCurrentThreadId() == apartment_thread;
}

void tell_relay(const json& message) {
    static std::mutex sending;
    const std::scoped_lock lock(sending);
    const std::string line = message.dump() + '\n';
    send(relay, line.data(), static_cast<int>(line.size()), 0);
}

void defer(std::function<void()> task) {
    PostMessageW(task_window, WM_APP, 0, reinterpret_cast<LPARAM>(new std::function(std::move(task))));
}

void report_violation(const std::string& text) {
    tell_relay({{"type", "violation"}, {"text", text}});
}

std::string narrow(const wchar_t* text) {
    if (text == nullptr) return {};
    // A UTF-16 unit needs at most three bytes of UTF-8, and a surrogate pair four for its two
    // units; one more byte holds the terminator.
    std::string result(3 * wcslen(text) + 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), static_cast<int>(result.size()), nullptr,
                        nullptr);
    return result.c_str();
}

std::wstring widen(std::string_view text) {
    const auto size = static_cast<int>(text.size());
    std::wstring result(text.size(), L'\0');
    result.resize(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), size)));
    return result;
}

std::string to_base64(std::string_view bytes) {
    // Base64 makes four characters of every three bytes begun: 1 byte needs 4 and a terminator,
    // and 10 are reserved.
    std::string text(2 * bytes.size() + 8, '\0');
    auto size = static_cast<DWORD>(text.size());
    CryptBinaryToStringA(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                         CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text.data(), &size);
    return text.c_str();
}

std::string from_base64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    auto size = static_cast<DWORD>(bytes.size());
    CryptStringToBinaryA(text.data(), size, CRYPT_STRING_BASE64, reinterpret_cast<BYTE*>(bytes.data()), &size,
                         nullptr, nullptr);
    bytes.resize(size);
    return bytes;
}

}  // namespace trevale::stand_in
