/*
 * Keeps the one simulated desktop that the player's side and the program's side share. Each side
 * reaches it through a LockedDesktop, which holds the mutex while it lives; the Desktop methods
 * take no lock themselves. Changes of window go to the listeners' mailboxes, and input goes into
 * the record.
 */
#include "tests/support/desktop_state.hpp"

#include <algorithm>
#include <utility>

#include "core/keys.hpp"
#include "win32/input_codes.hpp"

namespace trevale::test {
namespace {

constinit std::mutex desktop_mutex;

}  // namespace

LockedDesktop::LockedDesktop() : lock_(desktop_mutex) {}

Desktop* LockedDesktop::operator->() const {
    // Built at first use and kept until the program ends, so its state outlives each lock.
    static Desktop desktop;
    return &desktop;
}

SimulatedWindow* Desktop::find(WindowId window) {
    const auto found = windows.find(window);
    return found == windows.end() ? nullptr : &found->second;
}

void Desktop::raise(WindowEvent event, WindowId window) {
    for (const auto& [id, mailbox] : listeners) mailbox.try_send(RaisedEvent{event, window});
}

void Desktop::bring_to_front(WindowId window) {
    if (SimulatedWindow* found = find(window); found != nullptr && std::exchange(found->minimised, false)) {
        raise(WindowEvent::MinimiseEnd, window);
    }
    // Bringing the front window forward again raises nothing.
    if (std::exchange(front, window) != window) raise(WindowEvent::Foreground, window);
}

void Desktop::deliver(SeenInput::Source source, SeenInput::Kind kind, std::string name) {
    const SimulatedWindow* window = find(front);
    // Input with no window in front is lost, not kept for later.
    if (window == nullptr) return;
    const Point point{cursor.x - window->spec.client.x, cursor.y - window->spec.client.y};
    record.push_back({Clock::now() - record_start, front, source, kind, std::move(name), point});
}

std::size_t Desktop::accept(std::size_t offered) {
    if (refusing) return 0;
    // Each queued count limits one call: with 2 queued, an offer of 3 yields 2, and the next is
    // taken whole.
    if (accepted_counts.empty()) return offered;
    const std::size_t accepted = std::min(offered, accepted_counts.front());
    accepted_counts.pop_front();
    return accepted;
}

std::string virtual_key_name(std::uint8_t vk) {
    switch (vk) {
        case vk_control: return "Ctrl";
        case vk_alt: return "Alt";
        case vk_shift: return "Shift";
        case vk_unassigned: return "Unassigned";
        default: return to_string(vk_to_key_code(vk).value());
    }
}

}  // namespace trevale::test
