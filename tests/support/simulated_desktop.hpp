#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.hpp"
#include "core/gamepad.hpp"
#include "core/geometry.hpp"
#include "core/window_info.hpp"

namespace trevale::test {

struct WindowSpec {
    std::string title = "PokeAlliance";
    std::string class_name = "GameWindow";
    std::string executable_path = "C:\\Games\\game.exe";
    std::uint32_t pid = 4000;
    ClientRect client{100, 50, 800, 600};
    bool tool_window = false;
    bool visible = true;
    WindowId parent{};  // null for a top-level window
};

// One key, button or cursor event, as a window received it.
struct SeenInput {
    enum class Source : std::uint8_t { Physical, Injected, Posted };
    enum class Kind : std::uint8_t { KeyDown, KeyUp, ButtonDown, ButtonUp, Move };

    Duration at{};  // since the desktop was made or last forgot
    WindowId window{};
    Source source{};
    Kind kind{};
    std::string name;           // "Q", "Ctrl", "Left" (the arrow), "click", "right click", "XButton1"
    Point point{};              // mouse events: in the window's client area
    std::uint32_t message = 0;  // posted events: as they were posted
    std::uint32_t lparam = 0;
};

// What the native build has in place of Windows' windows, keyboard, mouse and controller. Make one before
// anything that uses them, and let it go last.
//
// Every step of the player first lets the program finish what is due at that instant, and returns once
// the program has nothing more to do at that instant. No virtual time passes: use `advance` for that.
class SimulatedDesktop {
public:
    SimulatedDesktop();
    ~SimulatedDesktop();
    SimulatedDesktop(const SimulatedDesktop&) = delete;
    SimulatedDesktop& operator=(const SimulatedDesktop&) = delete;

    // Windows. A new one opens behind; closing or minimising the one in front leaves none in front.
    WindowId open_window(WindowSpec spec = {});
    void close_window(WindowId window);
    void focus(WindowId window);
    // The same, at the moment before the program has heard of it.
    void focus_unannounced(WindowId window);
    void minimise(WindowId window);
    void move_window(WindowId window, ClientRect client);
    void rename_window(WindowId window, std::string title);

    // Physical keys and buttons, through the hooks and then to the window in front. A name is a key's
    // ("F1"), "Ctrl", "Alt", "Shift", "MButton", "XButton1" or "XButton2". The result is false when a hook
    // swallowed the event. A second `key_down` is an auto-repeat.
    bool key_down(std::string_view name);
    bool key_up(std::string_view name);
    // Down and up again of a whole shortcut ("Ctrl+F1"); the result is that of its last key-down.
    bool press(std::string_view shortcut);

    // None unplugs the controller.
    void set_pad(std::optional<GamepadState> pad);
    std::size_t pad_reads() const;

    // While set, nothing can be injected or posted, as when the game runs elevated.
    void refuse_input(bool refuse);
    // The next injections and posts accept at most that many events each, one number a call.
    void accept_only(std::vector<std::size_t> counts);

    // The presses and clicks that a window received, with their time in milliseconds:
    // "Q @0, Ctrl @50, posted W @50, physical F1 @80, click 10,20 @100, right click 10,20 @120".
    std::string saw(WindowId window) const;
    // The same with releases and cursor moves: "+Q @0, -Q @25, posted +W @50, move 10,20 @60".
    std::string saw_in_full(WindowId window) const;
    // Everything that any window received, closed ones included.
    std::vector<SeenInput> record() const;
    // Empties the record and starts its time again at 0.
    void forget();

    // What the program has left down, injected or posted to a window that is still open:
    // "Ctrl, Q, posted W, click". Empty when nothing is.
    std::string held() const;
    // In screen pixels, on one screen of 1920 by 1080.
    Point cursor() const;
};

}  // namespace trevale::test
