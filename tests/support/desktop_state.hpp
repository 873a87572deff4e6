#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/channel.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "win32/listener.hpp"
#include "win32/window_tracker/target_search.hpp"

// What the player's side of the simulated desktop shares with the side that the program calls.
namespace trevale::test {

inline constexpr ClientRect screen{0, 0, 1920, 1080};

struct SimulatedWindow {
    WindowSpec spec;
    bool minimised = false;
    std::set<std::uint8_t> posted_keys{};
};

struct RaisedEvent {
    WindowEvent event;
    WindowId window;
};

using ListenerMail = std::variant<ListenerMessage, RaisedEvent>;

struct Desktop {
    std::map<WindowId, SimulatedWindow> windows;
    WindowId front{};

    std::bitset<256> keys_down;  // by whoever pressed or released last
    std::set<std::uint8_t> injected_keys;
    std::set<std::string> injected_buttons;
    Point cursor;
    std::optional<GamepadState> pad;
    std::size_t pad_reads = 0;

    bool refusing = false;
    std::deque<std::size_t> accepted_counts;

    Instant record_start = Clock::now();
    std::vector<SeenInput> record;

    std::map<ListenerId, Sender<ListenerMail>> listeners;
    HookFilter* hook_filter = nullptr;

    SimulatedWindow* find(WindowId window);
    void raise(WindowEvent event, WindowId window);
    void bring_to_front(WindowId window);
    // To the window in front, if there is one; a mouse event is placed at the cursor.
    void deliver(SeenInput::Source source, SeenInput::Kind kind, std::string name);
    // How many of that many events the system takes.
    std::size_t accept(std::size_t offered);
};

// Holds the desktop's lock while it lives.
class LockedDesktop {
public:
    LockedDesktop();
    Desktop* operator->() const;
    Desktop& operator*() const { return *operator->(); }

private:
    std::unique_lock<std::mutex> lock_;
};

// "Q", "Ctrl", "Unassigned" (the key that masks Alt).
std::string virtual_key_name(std::uint8_t vk);

}  // namespace trevale::test
