/*
 * Sends chords either as injected input to the focused window or as messages posted to a
 * background one, and records which keys are down by each route. Every chord goes through one
 * function that takes the send permit, orders the keys and picks the route. The record changes
 * only for keys that the system accepted, and a press that fails halfway is undone. Releasing
 * everything works from the record and needs no permit, so it still works once sending is shut
 * off.
 */
#include "win32/key_sender/keyboard.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>

#include <fmt/core.h>

#include "win32/desktop.hpp"
#include "win32/input_codes.hpp"
#include "win32/key_sender/astray_press.hpp"
#include "win32/key_sender/injection.hpp"
#include "win32/key_sender/send_permit.hpp"

namespace trevale {
namespace {

// An abandoned key is still down, since its key-up was refused, but no longer keeps a new press away.
enum class KeyStatus : std::uint8_t { Up, Held, Abandoned };

constexpr std::size_t virtual_key_count = 256;

// Indexed by virtual key. Plain atomics, because the crash hook reads them.
struct HeldKeys {
    // The two routes are tracked apart: a key held in a background window does not count as held
    // for the focused one.
    std::array<std::atomic<KeyStatus>, virtual_key_count> sent{};
    std::array<std::atomic<KeyStatus>, virtual_key_count> posted{};
    std::array<std::atomic<WindowId>, virtual_key_count> posted_to{};

    std::atomic<KeyStatus>& of(std::uint8_t vk, DeliveryMode mode) {
        return mode.is_focused() ? sent[vk] : posted[vk];
    }
};

// Initialised at compile time, so it can be read at any point of the program's life.
constinit HeldKeys held_keys;

constexpr KeyStatus status_after(Stroke stroke) {
    return stroke == Stroke::Down ? KeyStatus::Held : KeyStatus::Up;
}

struct VirtualKey {
    std::uint8_t vk = 0;
    bool extended = false;
    bool alt_context = false;  // posted as a system key
};

VirtualKey virtual_key(KeyCode key, bool alt_context = false) {
    return {key_code_to_vk(key), is_extended_key(key), alt_context};
}

// A chord's keys, in the order in which they go down or come up.
class ChordKeys {
public:
    // Ctrl+Alt+A goes down as Ctrl, Alt, A and comes up as A, Alt, Ctrl. Three modifiers and the
    // key fill the array exactly, so another modifier would need a larger `max_inputs_per_call`.
    ChordKeys(KeyChord chord, Stroke stroke) {
        if (chord.modifiers.ctrl) keys_[count_++] = {vk_control};
        if (chord.modifiers.alt) keys_[count_++] = {vk_alt};
        if (chord.modifiers.shift) keys_[count_++] = {vk_shift};
        // Only the main key of an Alt chord is marked as a system key; the modifiers keep the
        // default.
        keys_[count_++] = virtual_key(chord.key, chord.modifiers.alt);
        if (stroke == Stroke::Up) std::ranges::reverse(std::span{keys_}.first(count_));
    }

    std::span<const VirtualKey> all() const { return std::span{keys_}.first(count_); }

private:
    std::array<VirtualKey, max_inputs_per_call> keys_{};
    std::size_t count_ = 0;
};

// The lParam that the keyboard driver would give the message.
std::uint32_t key_lparam(VirtualKey key, Stroke stroke) {
    // The low bits are a repeat count of 1. Scan code 0x1E released with Alt gives 0xE01E0001: bit
    // 29 for Alt, bits 30 and 31 for a key that was down and is coming up.
    std::uint32_t lparam = 1U | ((scan_code_of(key.vk) & 0xFFU) << 16);
    if (key.extended) lparam |= 1U << 24;
    if (key.alt_context) lparam |= 1U << 29;
    if (stroke == Stroke::Up) lparam |= 3U << 30;
    return lparam;
}

constexpr InputMessage key_message(VirtualKey key, Stroke stroke) {
    if (stroke == Stroke::Down) return key.alt_context ? InputMessage::SysKeyDown : InputMessage::KeyDown;
    return key.alt_context ? InputMessage::SysKeyUp : InputMessage::KeyUp;
}

Win32Result<> post_key(VirtualKey key, WindowId window, Stroke stroke) {
    // The status is cleared only if the key last went down in this very window; one pressed in
    // another window since then stays held.
    if (!is_window(window)) {
        // The key went with its window; counting it as held would block it for good.
        if (held_keys.posted_to[key.vk] == window) held_keys.posted[key.vk] = KeyStatus::Up;
        return invalid_window_failure(window);
    }
    auto posted =
        post_input_message(window, key_message(key, stroke), key.vk, key_lparam(key, stroke), "PostMessageW");
    if (!posted) return posted;
    // Stored before the status, so that whoever sees the key as held also finds the window it went
    // to.
    if (stroke == Stroke::Down) held_keys.posted_to[key.vk] = window;
    held_keys.posted[key.vk] = status_after(stroke);
    return {};
}

// The result is how many of the keys the system accepted.
std::size_t inject_keys(std::span<const VirtualKey> keys, Stroke stroke) {
    // `keys` must not hold more than `max_inputs_per_call` entries, or the transform would write
    // past the array.
    std::array<KeyInput, max_inputs_per_call> inputs{};
    std::ranges::transform(keys, inputs.begin(), [stroke](VirtualKey key) {
        return KeyInput{scan_code_of(key.vk), key.extended, stroke == Stroke::Up};
    });
    const auto records = std::span{inputs}.first(keys.size());
    // A hook may see the keys while the send is still running, so the notes have to be there
    // first.
    if (stroke == Stroke::Down) note_injected_presses(records, foreground_window());
    const std::size_t accepted = send_inputs(records);
    // The system accepts records from the front: if it took 1 of 3, the last two notes are
    // dropped.
    if (stroke == Stroke::Down) forget_injected_presses(records.subspan(accepted));
    for (const VirtualKey key : keys.first(accepted)) held_keys.sent[key.vk] = status_after(stroke);
    return accepted;
}

void let_go(VirtualKey key, DeliveryMode mode) {
    // The results are ignored here, since the callers are already cleaning up and have no further
    // step to fall back on.
    if (const auto window = mode.background_window()) {
        post_key(key, *window, Stroke::Up);
    } else {
        inject_keys({&key, 1}, Stroke::Up);
    }
}

void undo_press(std::span<const VirtualKey> pressed, DeliveryMode mode) {
    for (auto key = pressed.rbegin(); key != pressed.rend(); ++key) let_go(*key, mode);
}

Win32Result<> send_focused(std::span<const VirtualKey> keys, Stroke stroke) {
    const std::size_t accepted = inject_keys(keys, stroke);
    if (accepted == keys.size()) return {};
    // If Ctrl and Shift of Ctrl+Shift+A went down but A was refused, Shift and then Ctrl come up
    // again. A refused release is not undone; its keys keep their status.
    if (stroke == Stroke::Down) undo_press(keys.first(accepted), DeliveryMode::focused());
    return win32_failure(Win32Error::Api{
        "SendInput", accepted == 0 ? "SendInput retornou 0 eventos enviados (possível bloqueio UIPI)"
                                   : fmt::format("SendInput aceitou {} de {} eventos da combinação", accepted,
                                                 keys.size())});
}

// A press stops at its first failure; a release tries every key, and reports the first.
Win32Result<> send_background(std::span<const VirtualKey> keys, WindowId window, Stroke stroke) {
    Win32Result<> outcome;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto posted = post_key(keys[i], window, stroke);
        if (!posted && stroke == Stroke::Down) {
            undo_press(keys.first(i), DeliveryMode::background(window));
            return posted;
        }
        // Once a failure is stored, later results no longer replace it.
        if (outcome) outcome = std::move(posted);
    }
    return outcome;
}

Win32Result<> send_chord(KeyChord chord, DeliveryMode mode, Stroke stroke) {
    // Lives until the return, so the whole chord, including the undoing of a failed press, goes
    // out under one permit.
    const SendPermit permit;
    if (!permit) {
        // Whoever shut the input off lets go of everything.
        if (stroke == Stroke::Up) return {};
        return win32_failure(Win32Error::InputCancelled{});
    }
    const ChordKeys keys{chord, stroke};
    const auto window = mode.background_window();
    return window ? send_background(keys.all(), *window, stroke) : send_focused(keys.all(), stroke);
}

void abandon_key(KeyCode key, DeliveryMode mode) {
    KeyStatus held = KeyStatus::Held;
    // Changes the status only if it is still held. When A of Ctrl+A came up and only Ctrl was
    // refused, A is already up and stays so.
    held_keys.of(key_code_to_vk(key), mode).compare_exchange_strong(held, KeyStatus::Abandoned);
}

}  // namespace

Win32Result<> send_key_transition(KeyCode key, DeliveryMode mode, Stroke stroke) {
    return send_chord(KeyChord::bare(key), mode, stroke);
}

Win32Result<> press_chord(KeyChord chord, DeliveryMode mode) {
    return send_chord(chord, mode, Stroke::Down);
}

Win32Result<> release_chord(KeyChord chord, DeliveryMode mode) {
    auto released = send_chord(chord, mode, Stroke::Up);
    if (!released) abandon_key(chord.key, mode);
    return released;
}

bool is_key_held_by_macro(KeyCode key, DeliveryMode mode) {
    // An abandoned key counts as free, so a new press can go ahead and its release gets another
    // chance to bring the key up.
    return held_keys.of(key_code_to_vk(key), mode) == KeyStatus::Held;
}

void release_all_held_keys() {
    const auto release_if_down = [](std::size_t index, DeliveryMode mode) {
        const auto vk = static_cast<std::uint8_t>(index);
        // Swapping the status first claims the key, so two callers at once do not both release it.
        // Abandoned keys are let go here too.
        if (held_keys.of(vk, mode).exchange(KeyStatus::Up) == KeyStatus::Up) return;
        const auto key = vk_to_key_code(vk);
        // A virtual key without a key code is released as a plain, not extended, key.
        let_go({vk, key && is_extended_key(*key)}, mode);
    };
    for (std::size_t vk = 0; vk < virtual_key_count; ++vk) release_if_down(vk, DeliveryMode::focused());
    for (std::size_t vk = 0; vk < virtual_key_count; ++vk) {
        // The window may be stale or never set, which does no harm: a key that is not down returns
        // before the window is used.
        release_if_down(vk, DeliveryMode::background(held_keys.posted_to[vk]));
    }
}

void mask_alt_release() {
    // The tap bypasses the held-key record and the press notes, so nothing but the permit has to
    // be checked.
    const SendPermit permit;
    if (!permit) return;
    constexpr std::array<KeyInput, 2> tap{
        {{.virtual_key = vk_unassigned}, {.key_up = true, .virtual_key = vk_unassigned}}};
    // A key-down without its key-up would stay down.
    if (send_inputs(tap) == 1) send_inputs(std::span{tap}.last(1));
}

}  // namespace trevale
