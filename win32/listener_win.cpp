/*
 * Installs the system's input hooks and window-event hooks and passes what they report to a
 * `HookFilter` or a `TargetSearch`. Each listen function creates its message queue, installs its
 * hooks, sets its thread-local pointer, reports its id and then serves messages until `Quit`. The
 * hook procedures run on that same thread during the loop, and so find the pointer set. On the way
 * out the pointer is cleared before the smart pointers remove the hooks.
 */
#include "win32/listener.hpp"

#include <windows.h>

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "win32/hooks/hook_filter.hpp"
#include "win32/key_sender/astray_press.hpp"
#include "win32/message_loop_win.hpp"
#include "win32/window_id_win.hpp"
#include "win32/window_tracker/target_search.hpp"

namespace trevale {
namespace {

// Hook procedures get no context. The system calls them only while their thread serves messages.
thread_local HookFilter* hook_filter = nullptr;
thread_local TargetSearch* target_search = nullptr;

using InputHook = std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)>;
using EventHook = std::unique_ptr<std::remove_pointer_t<HWINEVENTHOOK>, decltype(&UnhookWinEvent)>;

// Both ends belong to the range. `flags` is added to WINEVENT_OUTOFCONTEXT at registration.
struct EventRange {
    DWORD first;
    DWORD last;
    DWORD flags;
};

// Our own settings window takes the foreground from the game, so that range counts this process too.
constexpr std::array<EventRange, 4> event_ranges{{
    {EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, 0},
    {EVENT_SYSTEM_MINIMIZESTART, EVENT_SYSTEM_MINIMIZEEND, WINEVENT_SKIPOWNPROCESS},
    {EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, WINEVENT_SKIPOWNPROCESS},
    {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_NAMECHANGE, WINEVENT_SKIPOWNPROCESS},
}};

// An astray injected key is swallowed at once, without asking the filter about it.
bool swallows_key(WPARAM wparam, const KBDLLHOOKSTRUCT& key) {
    const auto message = static_cast<InputMessage>(wparam);
    const bool injected = (key.flags & LLKHF_INJECTED) != 0;
    return is_astray_injected_key(message, injected, static_cast<std::uint16_t>(key.scanCode),
                                  (key.flags & LLKHF_EXTENDED) != 0) ||
           hook_filter->filter_keyboard_hook_event(message, key.vkCode, injected);
}

bool swallows_mouse_event(WPARAM wparam, const MSLLHOOKSTRUCT& mouse) {
    const auto message = static_cast<InputMessage>(wparam);
    return is_astray_injected_button(message, (mouse.flags & LLMHF_INJECTED) != 0) ||
           hook_filter->filter_mouse_hook_event(message, mouse.mouseData);
}

// A negative code must be passed on unexamined, as the hook contract demands. Returning 1 keeps
// the event from the window it was meant for, while `CallNextHookEx` hands it on.
LRESULT CALLBACK keyboard_ll_hook_proc(int code, WPARAM wparam, LPARAM lparam) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    const bool swallow = code >= 0 && key != nullptr && hook_filter != nullptr && swallows_key(wparam, *key);
    return swallow ? 1 : CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK mouse_ll_hook_proc(int code, WPARAM wparam, LPARAM lparam) {
    const auto* mouse = reinterpret_cast<const MSLLHOOKSTRUCT*>(lparam);
    const bool swallow =
        code >= 0 && mouse != nullptr && hook_filter != nullptr && swallows_mouse_event(wparam, *mouse);
    return swallow ? 1 : CallNextHookEx(nullptr, code, wparam, lparam);
}

void CALLBACK win_event_proc(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG /*child*/,
                             DWORD /*thread*/, DWORD /*time*/) {
    if (target_search == nullptr) return;
    // Events also arrive for parts such as carets and scroll bars, so the search is told whether
    // the window itself is concerned.
    target_search->on_window_event(static_cast<WindowEvent>(event), to_window_id(window),
                                   object == OBJID_WINDOW);
}

}  // namespace

Win32Result<> listen_to_input(HookFilter& filter, const OnListening& on_listening) {
    const ListenerId id{create_message_queue()};
    // A hook on every thread of the desktop names the module that holds its procedure. Some releases of
    // Windows take none for a low-level hook, but only this form is documented.
    HINSTANCE program = GetModuleHandleW(nullptr);
    const InputHook keyboard{SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_ll_hook_proc, program, 0),
                             UnhookWindowsHookEx};
    if (!keyboard) return last_api_failure("SetWindowsHookExW(WH_KEYBOARD_LL)");
    const InputHook mouse{SetWindowsHookExW(WH_MOUSE_LL, mouse_ll_hook_proc, program, 0),
                          UnhookWindowsHookEx};
    // On this return `keyboard` goes out of scope and removes the first hook.
    if (!mouse) return last_api_failure("SetWindowsHookExW(WH_MOUSE_LL)");

    hook_filter = &filter;
    on_listening(id);
    run_message_loop();
    hook_filter = nullptr;
    return {};
}

Win32Result<> listen_to_windows(TargetSearch& search, const OnListening& on_listening) {
    const ListenerId id{create_message_queue()};
    std::vector<EventHook> hooks;
    for (const auto [first, last, flags] : event_ranges) {
        // Process 0 and thread 0 stand for all of them. WINEVENT_OUTOFCONTEXT has the callback run
        // on this thread, from its message loop, which the thread-local pointer relies on.
        hooks.emplace_back(
            SetWinEventHook(first, last, nullptr, win_event_proc, 0, 0, WINEVENT_OUTOFCONTEXT | flags),
            UnhookWinEvent);
        // Returning drops the ranges already registered, and their deleters unhook them. A null
        // entry is not passed to its deleter.
        if (!hooks.back()) {
            return win32_failure(Win32Error::Api{
                "SetWinEventHook",
                fmt::format("falha ao registrar faixa de eventos 0x{:X}..=0x{:X}", first, last)});
        }
    }

    target_search = &search;
    on_listening(id);
    // Rescans run on the same thread as the window events, so the two need no lock between them.
    run_message_loop([&search](const MSG& message) {
        if (message.message == std::to_underlying(ListenerMessage::Rescan)) search.rescan();
    });
    target_search = nullptr;
    return {};
}

// The id is a thread id. `Quit` has the value of WM_QUIT, which makes `GetMessageW` return 0 and
// so ends the loop.
Win32Result<> post_to_listener(ListenerId listener, ListenerMessage message) {
    return post_thread_message(std::to_underlying(listener), std::to_underlying(message));
}

}  // namespace trevale
