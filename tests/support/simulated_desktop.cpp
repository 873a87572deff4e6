/*
 * Plays the part of the player and of Windows' input for tests. Changes go through `player_step`
 * or `physical_event`, which settle the program before and after touching the shared desktop
 * state. Physical events pass the program's hook filter first and reach the window in front if it
 * lets them. What windows received is read back from a common record, as data or as text. The
 * state sits behind `LockedDesktop` and not in the object, so constructing a `SimulatedDesktop`
 * resets it for the whole process.
 */
#include "tests/support/simulated_desktop.hpp"

#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/hotkey.hpp"
#include "tests/support/desktop_state.hpp"
#include "tests/support/simulated_shell.hpp"
#include "tests/support/virtual_clock.hpp"
#include "win32/hooks/hook_filter.hpp"
#include "win32/key_sender/send_permit.hpp"
#include "win32/key_sender/shut_off.hpp"

namespace trevale::test {
namespace {

using Kind = SeenInput::Kind;
using Source = SeenInput::Source;

template <class Change>
void player_step(Change change) {
    settle();
    // The temporary `LockedDesktop` ends with this statement, so it is no longer held while the
    // second `settle` waits for the program.
    change(*LockedDesktop());
    settle();
}

std::uint8_t virtual_key_named(std::string_view name) {
    // The three modifiers are matched by their display names first, and any other name goes
    // through the key parser.
    for (const std::uint8_t vk : {vk_control, vk_alt, vk_shift}) {
        if (virtual_key_name(vk) == name) return vk;
    }
    return key_code_to_vk(parse_key_name(name).value());
}

bool hook_swallows(std::string_view name, bool down) {
    // The filter is called after the temporary `LockedDesktop` is gone. Without a filter nothing
    // is swallowed.
    HookFilter* filter = LockedDesktop()->hook_filter;
    if (filter == nullptr) return false;
    using enum InputMessage;
    const auto button = parse_hotkey_mouse_button(name);
    if (!button)
        return filter->filter_keyboard_hook_event(down ? KeyDown : KeyUp, virtual_key_named(name), false);
    if (button == HotkeyMouseButton::Middle) {
        return filter->filter_mouse_hook_event(down ? MiddleButtonDown : MiddleButtonUp, 0);
    }
    // Windows' mouse hook data carries the X button's number in its high 16 bits, so 1 becomes
    // 0x10000.
    return filter->filter_mouse_hook_event(down ? XButtonDown : XButtonUp,
                                           std::uint32_t{std::to_underlying(*button)} << 16);
}

// The hook decides before the state changes: a swallowed event neither marks the key as down nor
// reaches a window. Mouse buttons are recorded with the key kinds too, so they show up in
// transcripts without a position.
bool physical_event(std::string_view name, bool down) {
    settle();
    const bool passes = !hook_swallows(name, down);
    if (passes) {
        const LockedDesktop desktop;
        if (!parse_hotkey_mouse_button(name)) desktop->keys_down[virtual_key_named(name)] = down;
        desktop->deliver(Source::Physical, down ? Kind::KeyDown : Kind::KeyUp, std::string{name});
    }
    settle();
    return passes;
}

constexpr bool is_press(Kind kind) {
    return kind == Kind::KeyDown || kind == Kind::ButtonDown;
}

std::string describe(const SeenInput& input, bool with_sign) {
    std::string text = input.source == Source::Posted     ? "posted "
                       : input.source == Source::Physical ? "physical "
                                                          : "";
    // A move is neither a press nor a release, so it gets no sign. The sign follows the source, as
    // in "posted +W @50".
    if (with_sign && input.kind != Kind::Move) text += is_press(input.kind) ? '+' : '-';
    text += input.name;
    if (input.kind != Kind::KeyDown && input.kind != Kind::KeyUp) {
        text += fmt::format(" {},{}", input.point.x, input.point.y);
    }
    return fmt::format("{} @{}", text, to_ms(input.at));
}

std::string transcript(const std::vector<SeenInput>& record, WindowId window, bool in_full) {
    std::vector<std::string> parts;
    for (const SeenInput& input : record) {
        if (input.window == window && (in_full || is_press(input.kind)))
            parts.push_back(describe(input, in_full));
    }
    return join(parts, ", ");
}

}  // namespace

SimulatedDesktop::SimulatedDesktop() {
    // The key sender's record is the process's, and an earlier test may have left keys in it.
    *LockedDesktop() = {};
    shut_off_input();
    // Granting comes after shutting off, so that the new desktop starts with the permit in place.
    SendPermit::grant_again();
    simulated_shell() = {};
}

SimulatedDesktop::~SimulatedDesktop() {
    *LockedDesktop() = {};
}

WindowId SimulatedDesktop::open_window(WindowSpec spec) {
    // The count goes on across desktops, starting at 501, so a window of one test does not share
    // its id with a window of a later one.
    static std::uint64_t last_id = 500;
    const WindowId window{++last_id};
    player_step([&](Desktop& desktop) {
        desktop.windows.emplace(window, SimulatedWindow{std::move(spec)});
        desktop.raise(WindowEvent::Create, window);
        desktop.raise(WindowEvent::Show, window);
    });
    return window;
}

void SimulatedDesktop::close_window(WindowId window) {
    player_step([&](Desktop& desktop) {
        // The window is gone from the list before its Destroy event is raised. What it received
        // stays in the record, which is kept apart from the windows.
        desktop.windows.erase(window);
        desktop.raise(WindowEvent::Destroy, window);
        if (desktop.front == window) desktop.bring_to_front({});
    });
}

void SimulatedDesktop::focus(WindowId window) {
    player_step([&](Desktop& desktop) { desktop.bring_to_front(window); });
}

void SimulatedDesktop::focus_unannounced(WindowId window) {
    // Sets the front window directly instead of through `bring_to_front`, so the program is not
    // told of the change.
    player_step([&](Desktop& desktop) { desktop.front = window; });
}

void SimulatedDesktop::minimise(WindowId window) {
    player_step([&](Desktop& desktop) {
        // `at` throws for a window that was closed or never opened, so a mistaken id fails the
        // test here.
        desktop.windows.at(window).minimised = true;
        desktop.raise(WindowEvent::MinimiseStart, window);
        if (desktop.front == window) desktop.bring_to_front({});
    });
}

void SimulatedDesktop::move_window(WindowId window, ClientRect client) {
    player_step([&](Desktop& desktop) {
        desktop.windows.at(window).spec.client = client;
        desktop.raise(WindowEvent::LocationChange, window);
    });
}

void SimulatedDesktop::rename_window(WindowId window, std::string title) {
    player_step([&](Desktop& desktop) {
        desktop.windows.at(window).spec.title = std::move(title);
        desktop.raise(WindowEvent::NameChange, window);
    });
}

bool SimulatedDesktop::key_down(std::string_view name) {
    return physical_event(name, true);
}

bool SimulatedDesktop::key_up(std::string_view name) {
    return physical_event(name, false);
}

// Works through the shortcut by recursion, so keys come up in reverse order. "Ctrl+Alt+F1" presses
// Ctrl, Alt and F1, then releases F1, Alt and Ctrl, and returns what F1's press gave.
bool SimulatedDesktop::press(std::string_view shortcut) {
    const std::size_t plus = shortcut.find('+');
    const std::string_view first = shortcut.substr(0, plus);
    bool passed = key_down(first);
    if (plus != std::string_view::npos) passed = press(shortcut.substr(plus + 1));
    key_up(first);
    return passed;
}

void SimulatedDesktop::set_pad(std::optional<GamepadState> pad) {
    player_step([&](Desktop& desktop) { desktop.pad = pad; });
}

std::size_t SimulatedDesktop::pad_reads() const {
    // Settling first lets reads that are already due be counted.
    settle();
    return LockedDesktop()->pad_reads;
}

void SimulatedDesktop::refuse_input(bool refuse) {
    player_step([&](Desktop& desktop) { desktop.refusing = refuse; });
}

void SimulatedDesktop::accept_only(std::vector<std::size_t> counts) {
    // Replaces whatever counts an earlier call left unused.
    player_step([&](Desktop& desktop) { desktop.accepted_counts.assign(counts.begin(), counts.end()); });
}

std::string SimulatedDesktop::saw(WindowId window) const {
    return transcript(record(), window, false);
}

std::string SimulatedDesktop::saw_in_full(WindowId window) const {
    return transcript(record(), window, true);
}

std::vector<SeenInput> SimulatedDesktop::record() const {
    settle();
    return LockedDesktop()->record;
}

void SimulatedDesktop::forget() {
    player_step([](Desktop& desktop) {
        // Windows, held keys and the cursor stay as they are.
        desktop.record.clear();
        desktop.record_start = Clock::now();
    });
}

std::string SimulatedDesktop::held() const {
    settle();
    // Held to the end of the function, so that keys, windows and buttons come from the same
    // moment.
    const LockedDesktop desktop;
    std::vector<std::string> names;
    // Keys that the player holds are kept in `keys_down` and do not appear here. Posted keys are
    // stored with their window, so they vanish from the list when it closes.
    for (const std::uint8_t vk : desktop->injected_keys) names.push_back(virtual_key_name(vk));
    for (const auto& [id, window] : desktop->windows) {
        for (const std::uint8_t vk : window.posted_keys) names.push_back("posted " + virtual_key_name(vk));
    }
    names.insert(names.end(), desktop->injected_buttons.begin(), desktop->injected_buttons.end());
    return join(names, ", ");
}

Point SimulatedDesktop::cursor() const {
    settle();
    return LockedDesktop()->cursor;
}

}  // namespace trevale::test
