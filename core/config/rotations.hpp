#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/config/catalog.hpp"
#include "core/config/general.hpp"
#include "core/config/profiles.hpp"
#include "core/keys.hpp"

namespace trevale {

inline constexpr std::size_t party_size = 6;

// A named cooldown, offered as a preset.
struct RarityTier {
    std::string name;
    std::uint64_t cd_ms = 0;

    static constexpr std::array<std::string_view, 2> required_keys{"name", "cd_ms"};
    bool operator==(const RarityTier&) const = default;
};
BOOST_DESCRIBE_STRUCT(RarityTier, (), (name, cd_ms))

std::vector<RarityTier> default_rarities();

// The circular indicator. Its offset is from the centre of the game's client area.
struct IndicatorConfig {
    bool enabled = true;
    bool locked = true;
    std::int32_t size_px = 34;
    std::int32_t offset_x = 0;
    std::int32_t offset_y = -80;
    std::uint64_t blue_alert_threshold_ms = 10000;

    bool operator==(const IndicatorConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(IndicatorConfig, (),
                      (enabled, locked, size_px, offset_x, offset_y, blue_alert_threshold_ms))

// Which utility keys go with the steps of the 2-2-2 rotation.
struct RotationSupport222 {
    bool combo_pokestop = true;
    bool combo_medicine = true;
    bool switch_call_fulldef = true;
    bool switch_in_pokestop = true;
    bool switch_in_potion = true;

    bool operator==(const RotationSupport222&) const = default;
};
BOOST_DESCRIBE_STRUCT(RotationSupport222, (),
                      (combo_pokestop, combo_medicine, switch_call_fulldef, switch_in_pokestop,
                       switch_in_potion))

// Which utility keys go with the steps of the 1,5 rotation.
struct RotationSupport15 {
    bool combo_pokestop = true;
    bool combo_medicine = true;
    bool entered_pokestop = true;
    bool entered_medicine = true;
    bool part1_potion = true;
    bool part1_fulldef = true;
    bool switch_call_fulldef = true;
    bool switch_in_pokestop = true;
    bool switch_in_potion = true;

    bool operator==(const RotationSupport15&) const = default;
};
BOOST_DESCRIBE_STRUCT(RotationSupport15, (),
                      (combo_pokestop, combo_medicine, entered_pokestop, entered_medicine, part1_potion,
                       part1_fulldef, switch_call_fulldef, switch_in_pokestop, switch_in_potion))

// Two keys in pressing order. One is absent when its toggle is off or it has no key.
using SupportKeys = std::array<std::optional<KeyChord>, 2>;

// Pokestop and medicine before a combo. The simple combo has no toggles and takes both.
SupportKeys select_support_keys(MacroMode mode, const RotationSupport222& support_222,
                                const RotationSupport15& support_15, const UtilityKeysConfig& keys);

struct RotationsConfig {
    std::array<KeyChord, party_size> call_keys{
        KeyChord::bare(KeyCode::Digit1), KeyChord::bare(KeyCode::Digit2), KeyChord::bare(KeyCode::Digit3),
        KeyChord::bare(KeyCode::Digit4), KeyChord::bare(KeyCode::Digit5), KeyChord::bare(KeyCode::Digit6)};
    bool timer_enabled = true;
    bool adaptive_rhythm_enabled = true;
    std::vector<RarityTier> rarities = default_rarities();
    IndicatorConfig indicator;
    std::string active_profile_222;
    std::string active_profile_15;
    std::vector<TeamProfile222> profiles_222;
    std::vector<TeamProfile15> profiles_15;
    RotationSupport222 support_222;
    RotationSupport15 support_15;

    // The party slot counts from 1; none for a slot that does not exist.
    std::optional<KeyChord> slot_call_key(std::size_t slot) const;
    // Member 0 is the tank, 1 the secondary.
    KeyChord pair_call_key(std::size_t pair, std::size_t member) const;
    // Position 0 is the opener, 1 the middle, 2 the finisher.
    KeyChord trio_call_key(std::size_t trio, std::size_t position) const;

    // Pokestop, medicine.
    SupportKeys combo_support_keys(MacroMode mode, const UtilityKeysConfig& keys) const;
    // Pokestop, potion.
    SupportKeys switch_in_support_keys(MacroMode mode, const UtilityKeysConfig& keys) const;
    // Pokestop, medicine; 1,5 only.
    SupportKeys entered_support_keys(const UtilityKeysConfig& keys) const;
    // Potion, full defence; 1,5 only.
    SupportKeys part1_support_keys(const UtilityKeysConfig& keys) const;
    std::optional<KeyChord> switch_call_fulldef_key(MacroMode mode, const UtilityKeysConfig& keys) const;

    // The waits after those of the entered_support_keys that are pressed.
    std::uint64_t entered_support_ms(const UtilityKeysConfig& keys, std::uint64_t pokestop_ms,
                                     std::uint64_t medicine_ms) const;
    // The gaps between the keys of a combo: its support keys and the combo key itself.
    std::uint64_t combo_support_gap_ms(MacroMode mode, const UtilityKeysConfig& keys,
                                       std::uint64_t gap_ms) const;

    bool indicator_active() const { return indicator.enabled && timer_enabled; }

    // The profile with the active id, else the first one; null only when there is no profile.
    const TeamProfile222* find_active_profile_222() const;
    const TeamProfile15* find_active_profile_15() const;

    bool operator==(const RotationsConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(RotationsConfig, (),
                      (call_keys, timer_enabled, adaptive_rhythm_enabled, rarities, indicator,
                       active_profile_222, active_profile_15, profiles_222, profiles_15, support_222,
                       support_15))

}  // namespace trevale
