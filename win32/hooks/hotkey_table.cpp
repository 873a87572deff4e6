/*
 * Keeps the shortcuts in force as packed words in atomics, so that a press can be compared with
 * them without a lock. Each setter holds the mutex, rewrites its own array and then rebuilds the
 * per-key flags from both arrays. A look-up packs the pressed hotkey the same way and compares
 * whole words, which is why the modifiers have to match exactly.
 */
#include "win32/hooks/hotkey_table.hpp"

#include <bitset>
#include <utility>

namespace trevale {
namespace {

// Keeps the code of a real hotkey from being 0, even for a trigger numbered 0 without modifiers.
constexpr std::uint32_t present_bit = 1U << 0;
constexpr std::uint32_t mouse_bit = 1U << 1;
constexpr std::uint32_t ctrl_bit = 1U << 2;
constexpr std::uint32_t alt_bit = 1U << 3;
constexpr std::uint32_t shift_bit = 1U << 4;
constexpr int trigger_shift = 16;

std::uint32_t encode_hotkey(const Hotkey& hotkey) {
    const auto [ctrl, alt, shift] = hotkey.modifiers;
    const bool is_mouse = std::holds_alternative<HotkeyMouseButton>(hotkey.trigger);
    const std::uint32_t trigger =
        std::visit([](auto value) { return std::to_underlying(value); }, hotkey.trigger);
    // Ctrl with a key numbered 30 gives 1 + 4 + (30 << 16), or 0x001E0005.
    return present_bit | (is_mouse ? mouse_bit : 0) | (ctrl ? ctrl_bit : 0) | (alt ? alt_bit : 0) |
           (shift ? shift_bit : 0) | (trigger << trigger_shift);
}

}  // namespace

void HotkeyTable::set_actions(const HotkeyBindings& hotkeys) {
    const std::scoped_lock lock{setters_};
    for (const HotkeySlot slot : enum_values<HotkeySlot>) {
        // A slot missing from the bindings is written as 0, which removes its former shortcut.
        const auto found = hotkeys.find(slot);
        actions_[std::to_underlying(slot)] = found == hotkeys.end() ? 0 : encode_hotkey(found->second);
    }
    recompute_bound_keys();
}

void HotkeyTable::set_composites(std::span<const CompositeHotkey> hotkeys) {
    const std::scoped_lock lock{setters_};
    // Walks the table and not the span, so surplus hotkeys are ignored and unused entries are
    // cleared.
    for (std::size_t i = 0; i < composites_.size(); ++i) {
        composites_[i] = i < hotkeys.size() ? CompositeEntry{encode_hotkey(hotkeys[i].hotkey), hotkeys[i].id}
                                            : CompositeEntry{};
    }
    recompute_bound_keys();
}

void HotkeyTable::recompute_bound_keys() {
    // Collected here first: clearing the shared flags and setting them again would make a key that
    // stays bound look unbound for a moment.
    std::bitset<key_count> bound;
    const auto add = [&bound](HotkeyCode code) {
        // Mouse triggers are left out, since their numbers would be taken for key codes.
        if ((code & (present_bit | mouse_bit)) == present_bit) bound.set(code >> trigger_shift);
    };
    for (const auto& action : actions_) add(action);
    for (const auto& composite : composites_) add(composite.load().code);
    for (std::size_t key = 0; key < key_count; ++key) bound_keys_[key] = bound[key];
}

bool HotkeyTable::is_bound(KeyCode key) const {
    return bound_keys_[std::to_underlying(key)];
}

std::optional<HookEvent> HotkeyTable::lookup_hotkey(const Hotkey& hotkey, std::uint64_t focus_word) const {
    const HotkeyCode code = encode_hotkey(hotkey);
    for (const HotkeySlot slot : enum_values<HotkeySlot>) {
        if (actions_[std::to_underlying(slot)] == code) return HookAction{slot, focus_word};
    }
    for (const auto& composite : composites_) {
        // A single load, so that the code compared and the id returned belong together.
        const CompositeEntry entry = composite;
        if (entry.code == code && entry.id != 0) return HookComposite{entry.id, focus_word};
    }
    return std::nullopt;
}

}  // namespace trevale
