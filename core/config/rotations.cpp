/*
 * Turns the rotation settings into the keys to press, the waits between them and the team profile
 * in use. The support methods combine a toggle with a key from UtilityKeysConfig, and a place in
 * the result stays empty when either is missing. The two methods that return milliseconds call
 * those same key methods, so a wait is counted only for a key that will be pressed. The call-key
 * methods map a slot, pair or trio onto the shared call_keys array.
 */
#include "core/config/rotations.hpp"

#include <algorithm>

namespace trevale {
namespace {

// A key that was not configured stays absent even with the toggle on.
std::optional<KeyChord> key_if(bool toggle, std::optional<KeyChord> key) {
    return toggle ? key : std::nullopt;
}

// The pointer leads into the vector itself, so it must not be kept across a change to the
// profiles. An id that matches nothing, such as one of a removed profile, falls back to the first
// profile.
template <class Profile>
const Profile* active_or_first(const std::vector<Profile>& profiles, const std::string& active_id) {
    if (profiles.empty()) return nullptr;
    const auto active = std::ranges::find(profiles, active_id, &Profile::id);
    return active != profiles.end() ? &*active : &profiles.front();
}

}  // namespace

std::vector<RarityTier> default_rarities() {
    return {{"T1", 50000}, {"SR", 45000}, {"UR", 43000}, {"Lendário", 40000}, {"Mythic", 35000}};
}

SupportKeys select_support_keys(MacroMode mode, const RotationSupport222& support_222,
                                const RotationSupport15& support_15, const UtilityKeysConfig& keys) {
    if (mode == MacroMode::SimpleCombo) return {keys.pokestop_key, keys.medicine_key};
    const auto pick = [&](const auto& support) -> SupportKeys {
        return {key_if(support.combo_pokestop, keys.pokestop_key),
                key_if(support.combo_medicine, keys.medicine_key)};
    };
    // The simple combo has already returned, so what is left besides 1,5 takes the 2-2-2 toggles.
    return mode == MacroMode::Rotation15 ? pick(support_15) : pick(support_222);
}

std::optional<KeyChord> RotationsConfig::slot_call_key(std::size_t slot) const {
    // Slot 0 must be refused before the subtraction, which would wrap around because the type is
    // unsigned.
    if (slot < 1 || slot > call_keys.size()) return std::nullopt;
    return call_keys[slot - 1];
}

KeyChord RotationsConfig::pair_call_key(std::size_t pair, std::size_t member) const {
    // Pair 1, member 1 gives 1 * 2 + 1 = 3, the fourth key. The remainder keeps the index inside
    // the array: pair 3, member 0 gives 6 % 6 = 0.
    return call_keys[(pair * 2 + member) % party_size];
}

KeyChord RotationsConfig::trio_call_key(std::size_t trio, std::size_t position) const {
    // Trio 1, position 2 gives 1 * 3 + 2 = 5, the last key, and trio 2 starts again at 0.
    return call_keys[(trio * 3 + position) % party_size];
}

SupportKeys RotationsConfig::combo_support_keys(MacroMode mode, const UtilityKeysConfig& keys) const {
    return select_support_keys(mode, support_222, support_15, keys);
}

SupportKeys RotationsConfig::switch_in_support_keys(MacroMode mode, const UtilityKeysConfig& keys) const {
    const auto pick = [&](const auto& support) -> SupportKeys {
        return {key_if(support.switch_in_pokestop, keys.pokestop_key),
                key_if(support.switch_in_potion, keys.potion_key)};
    };
    // Unlike select_support_keys, there is no separate case for the simple combo, which reads the
    // 2-2-2 toggles here.
    return mode == MacroMode::Rotation15 ? pick(support_15) : pick(support_222);
}

SupportKeys RotationsConfig::entered_support_keys(const UtilityKeysConfig& keys) const {
    return {key_if(support_15.entered_pokestop, keys.pokestop_key),
            key_if(support_15.entered_medicine, keys.medicine_key)};
}

SupportKeys RotationsConfig::part1_support_keys(const UtilityKeysConfig& keys) const {
    return {key_if(support_15.part1_potion, keys.potion_key),
            key_if(support_15.part1_fulldef, keys.fulldef_key)};
}

std::optional<KeyChord> RotationsConfig::switch_call_fulldef_key(MacroMode mode,
                                                                 const UtilityKeysConfig& keys) const {
    const bool toggle =
        mode == MacroMode::Rotation15 ? support_15.switch_call_fulldef : support_222.switch_call_fulldef;
    return key_if(toggle, keys.fulldef_key);
}

std::uint64_t RotationsConfig::entered_support_ms(const UtilityKeysConfig& keys, std::uint64_t pokestop_ms,
                                                  std::uint64_t medicine_ms) const {
    const auto [pokestop, medicine] = entered_support_keys(keys);
    return (pokestop ? pokestop_ms : 0) + (medicine ? medicine_ms : 0);
}

std::uint64_t RotationsConfig::combo_support_gap_ms(MacroMode mode, const UtilityKeysConfig& keys,
                                                    std::uint64_t gap_ms) const {
    const auto [pokestop, medicine] = combo_support_keys(mode, keys);
    const unsigned pressed = (pokestop ? 1U : 0U) + (medicine ? 1U : 0U) + (keys.combo_key ? 1U : 0U);
    // Several keys have one gap fewer than their number: three keys with a gap of 50 ms give 100
    // ms. The guard also keeps the unsigned subtraction from wrapping when no key is pressed.
    return pressed > 1 ? (pressed - 1) * gap_ms : 0;
}

const TeamProfile222* RotationsConfig::find_active_profile_222() const {
    return active_or_first(profiles_222, active_profile_222);
}

const TeamProfile15* RotationsConfig::find_active_profile_15() const {
    return active_or_first(profiles_15, active_profile_15);
}

}  // namespace trevale
