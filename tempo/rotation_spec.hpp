#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/config/profiles.hpp"
#include "tempo/params.hpp"

// The timing input of a rotation: a team profile without its names.
namespace trevale::tempo {

enum class RotationKind { Rotation222, Rotation15 };

inline constexpr std::size_t pair_count = 3;
inline constexpr std::size_t trio_count = 2;

constexpr std::size_t rotation_team_count(RotationKind kind) {
    return kind == RotationKind::Rotation222 ? pair_count : trio_count;
}

constexpr std::size_t other_trio(std::size_t trio) {
    return 1 - trio;
}

struct PairSpec222 {
    Millis tank_cd_ms = 0;
    Millis secondary_cd_ms = 0;
    Millis min_lure_ms = 0;
    Millis min_secondary_out_ms = 0;

    bool operator==(const PairSpec222&) const = default;
};

struct RotationSpec222 {
    std::array<PairSpec222, pair_count> pairs;
    bool fast_switch = false;

    bool operator==(const RotationSpec222&) const = default;
};

// A Pokémon's place in its trio.
using Position = GuestPosition15;

// The two halves of a trio's turn. The values are the numbers that the player knows them by.
enum class Part { One = 1, Two = 2 };

// A borrowed skill is cast in the part that comes before its owner's position would.
constexpr Part guest_part(Position position) {
    return position == Position::Finisher ? Part::Two : Part::One;
}

struct SkillSpec15 {
    std::string key;
    Millis cd_ms = 0;

    bool operator==(const SkillSpec15&) const = default;
};

// A skill that a trio borrows from a Pokémon of the other trio.
struct GuestSpec15 {
    std::string key;
    std::size_t owner_trio = 0;
    Millis cd_ms = 0;
    bool in_auto_combo = true;
    Position position = Position::Middle;  // in the owner trio

    bool operator==(const GuestSpec15&) const = default;
};

struct TrioSpec15 {
    std::optional<Millis> sleep_after_part1_ms;  // in place of the general sleep
    std::optional<Millis> sleep_after_part2_ms;
    std::vector<SkillSpec15> part1_skills;
    std::vector<SkillSpec15> part2_skills;
    std::optional<GuestSpec15> guest_skill;
    Millis opener_cd_ms = 0;
    Millis finisher_cd_ms = 0;
    Millis min_lure1_ms = 0;
    Millis min_lure2_ms = 0;
    bool part2_auto_combo = false;

    bool operator==(const TrioSpec15&) const = default;
};

struct RotationSpec15 {
    std::array<TrioSpec15, trio_count> trios;

    bool operator==(const RotationSpec15&) const = default;

    // The skills of a part, or the text that says why they cannot be played.
    std::expected<std::span<const SkillSpec15>, std::string> part_skills(std::size_t trio, Part part) const;

    // The skill that the trio borrows; null when it has none or it is not usable.
    const GuestSpec15* guest(std::size_t trio) const;

    // The usable skill that the other trio borrows from this trio's Pokémon at the position, or null.
    const GuestSpec15* lent_skill(std::size_t trio, Position position) const;

    // From the part's first key until all of its skills are ready again.
    std::expected<Millis, std::string> part_cooldown_ms(std::size_t trio, Part part,
                                                        const PhysicalParams& params) const;

    // From the part's first key to its last.
    std::expected<Millis, std::string> part_cast_ms(std::size_t trio, Part part,
                                                    const PhysicalParams& params) const;

    // From the part's first key to the given one; none when the part does not hold that key.
    std::optional<Millis> skill_offset_ms(std::size_t trio, Part part, std::string_view key,
                                          const PhysicalParams& params) const;

    // The time that calling the borrowed Pokémon adds to the part.
    Millis guest_part_extra_ms(std::size_t trio, Part part, const PhysicalParams& params) const;

    Millis sleep_after_part_ms(std::size_t trio, Part part, const PhysicalParams& params) const;
};

using RotationSpec = std::variant<RotationSpec222, RotationSpec15>;

}  // namespace trevale::tempo
