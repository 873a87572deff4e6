// The native build's answers to win32/desktop.hpp and win32/listener.hpp.
#include <atomic>

#include "tests/support/desktop_state.hpp"
#include "win32/desktop.hpp"

namespace trevale {
namespace {

using test::LockedDesktop;
using test::SimulatedWindow;

// A window that is gone gives the result type's default.
template <class Read>
auto read_window(WindowId id, Read read) {
    const LockedDesktop desktop;
    const SimulatedWindow* window = desktop->find(id);
    return window != nullptr ? read(*window) : decltype(read(*window)){};
}

// Null `search` listens for messages only.
void serve_messages(TargetSearch* search, const OnListening& on_listening) {
    static std::atomic<std::uint32_t> next_id{1};
    const ListenerId id{next_id++};
    auto mailbox = make_channel<test::ListenerMail>(256);
    LockedDesktop()->listeners.emplace(id, mailbox.sender);
    on_listening(id);
    for (;;) {
        const test::ListenerMail mail = mailbox.receiver.recv().value();
        if (const auto* raised = std::get_if<test::RaisedEvent>(&mail)) {
            if (search != nullptr) search->on_window_event(raised->event, raised->window, true);
        } else if (std::get<ListenerMessage>(mail) == ListenerMessage::Quit) {
            break;
        } else if (search != nullptr) {
            search->rescan();
        }
    }
    LockedDesktop()->listeners.erase(id);
}

}  // namespace

bool is_window(WindowId window) {
    return LockedDesktop()->windows.contains(window);
}

bool is_window_visible(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) { return found.spec.visible; });
}

bool is_window_minimised(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) { return found.minimised; });
}

bool is_top_level_window(WindowId window) {
    return is_child_window(WindowId{}, window);
}

bool is_child_window(WindowId parent, WindowId window) {
    return read_window(window,
                       [parent](const SimulatedWindow& found) { return found.spec.parent == parent; });
}

WindowId foreground_window() {
    return LockedDesktop()->front;
}

std::string window_title(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) { return found.spec.title; });
}

std::string window_class_name(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) { return found.spec.class_name; });
}

std::uint32_t window_extended_style(WindowId window) {
    return read_window(window,
                       [](const SimulatedWindow& found) { return found.spec.tool_window ? 0x80U : 0U; });
}

std::uint32_t window_process_id(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) { return found.spec.pid; });
}

std::string process_image_path(std::uint32_t pid) {
    const LockedDesktop desktop;
    for (const auto& [id, window] : desktop->windows) {
        if (window.spec.pid == pid) return window.spec.executable_path;
    }
    return {};
}

std::optional<ClientSize> window_client_size(WindowId window) {
    return read_window(window, [](const SimulatedWindow& found) {
        const ClientRect& client = found.spec.client;
        return std::optional{found.minimised ? ClientSize{} : ClientSize{client.width, client.height}};
    });
}

std::optional<Point> client_to_screen(WindowId window, Point point) {
    return read_window(window, [point](const SimulatedWindow& found) {
        return std::optional{Point{found.spec.client.x + point.x, found.spec.client.y + point.y}};
    });
}

ClientRect virtual_desktop() {
    return test::screen;
}

WindowEnumeration enumerate_windows() {
    const LockedDesktop desktop;
    WindowEnumeration found;
    for (const auto& [id, window] : desktop->windows) {
        if (window.spec.parent == WindowId{}) found.windows.push_back(id);
    }
    return found;
}

void restore_window(WindowId window) {
    set_foreground_window(window);
}

bool set_foreground_window(WindowId window) {
    const LockedDesktop desktop;
    if (desktop->find(window) == nullptr) return false;
    desktop->bring_to_front(window);
    return true;
}

Win32Result<> listen_to_input(HookFilter& filter, const OnListening& on_listening) {
    LockedDesktop()->hook_filter = &filter;
    serve_messages(nullptr, on_listening);
    const LockedDesktop desktop;
    if (desktop->hook_filter == &filter) desktop->hook_filter = nullptr;
    return {};
}

Win32Result<> listen_to_windows(TargetSearch& search, const OnListening& on_listening) {
    serve_messages(&search, on_listening);
    return {};
}

Win32Result<> post_to_listener(ListenerId listener, ListenerMessage message) {
    const LockedDesktop desktop;
    const auto found = desktop->listeners.find(listener);
    if (found != desktop->listeners.end() && found->second.try_send(message)) return {};
    return win32_failure(Win32Error::Api{"PostThreadMessageW", "sem fila"});
}

}  // namespace trevale
