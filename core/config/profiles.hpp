/*
 * Describes the teams that the rotations play: a 2-2-2 team holds three pairs, a 1,5 team two
 * trios with their skills. The member initializers make a newly created team complete, with its
 * pairs or trios taken from default_pairs() or default_trios(). Boost.Describe gets its member
 * lists by hand while the comparisons are defaulted, so a field missing from a list still counts
 * for equality but is unseen by code that walks the description.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/enum_names.hpp"
#include "core/keys.hpp"

namespace trevale {

// One pair of a 2-2-2 team: a tank and a secondary.
struct Pair222Profile {
    // These names and times are for a pair created on its own; default_pairs() replaces them with
    // numbered names and its own times.
    std::string name = "Dupla";
    std::string tank_name = "Tank";
    std::uint64_t tank_cd_ms = 50000;
    std::string secondary_name = "Secundário";
    std::uint64_t secondary_cd_ms = 48000;
    // Zero sets no minimum.
    std::uint64_t min_lure_ms = 0;
    std::uint64_t min_secondary_out_ms = 0;

    bool operator==(const Pair222Profile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Pair222Profile, (),
                      (name, tank_name, tank_cd_ms, secondary_name, secondary_cd_ms, min_lure_ms,
                       min_secondary_out_ms))

std::array<Pair222Profile, 3> default_pairs();

// The id is a fixed text, so two teams created by default share it until one of them is given
// another.
struct TeamProfile222 {
    std::string id = "padrao-222";
    std::string name = "Padrão 2-2-2";
    std::array<Pair222Profile, 3> pairs = default_pairs();  // in play order
    bool fast_switch = false;

    bool operator==(const TeamProfile222&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamProfile222, (), (id, name, pairs, fast_switch))

struct SkillEntry15 {
    // May be empty; the search for key conflicts then passes the skill over.
    std::optional<KeyChord> key;
    std::uint64_t cd_ms = 0;

    // The text has to match the member's name. As a static member, the array takes no part in the
    // comparison.
    static constexpr std::array<std::string_view, 1> required_keys{"cd_ms"};
    bool operator==(const SkillEntry15&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillEntry15, (), (key, cd_ms))

enum class GuestPosition15 : std::uint8_t { Opener, Middle, Finisher };

// In enumerator order, so a position that is added or moved needs the same change here.
template <>
inline constexpr auto enum_names<GuestPosition15> =
    std::to_array<std::string_view>({"opener", "middle", "finisher"});

// A skill that a trio borrows from a Pokémon of the other trio.
struct GuestSkill15 {
    // 1 stands for trios[0] and 2 for trios[1] of the team.
    std::uint8_t from_team = 1;  // counted from 1
    GuestPosition15 from_position = GuestPosition15::Middle;
    std::optional<KeyChord> key;
    std::uint64_t cd_ms = 0;
    bool in_auto_combo = true;

    bool operator==(const GuestSkill15&) const = default;
};
BOOST_DESCRIBE_STRUCT(GuestSkill15, (), (from_team, from_position, key, cd_ms, in_auto_combo))

// One trio of a 1,5 team: an opener, a middle who casts the skills of both parts, and a finisher.
struct Trio15Profile {
    std::string name = "Trio";
    std::string opener_name = "Abre";
    std::uint64_t opener_cd_ms = 50000;
    std::string middle_name = "Meio";
    std::string finisher_name = "Finaliza";
    std::uint64_t finisher_cd_ms = 48000;
    // Part 1 takes the digits 1 and 2, part 2 the digits 3 and 4, so no key repeats within a trio.
    // numbered_trio leaves these lists alone, so both default trios use the same four keys.
    std::vector<SkillEntry15> part1_skills{{KeyChord::bare(KeyCode::Digit1), 40000},
                                           {KeyChord::bare(KeyCode::Digit2), 44000}};
    std::vector<SkillEntry15> part2_skills{{KeyChord::bare(KeyCode::Digit3), 42000},
                                           {KeyChord::bare(KeyCode::Digit4), 46000}};
    bool part2_auto_combo = false;  // the combo key stands in for the part 2 skills
    std::uint64_t min_lure1_ms = 0;
    std::uint64_t min_lure2_ms = 0;
    // Being optional keeps "not set" apart from a wait of 0 ms, which is a set value.
    std::optional<std::uint64_t> sleep_after_part1_ms;  // when set, these replace the fine-tuning waits
    std::optional<std::uint64_t> sleep_after_part2_ms;
    // A trio borrows one skill at most; empty means that it borrows none.
    std::optional<GuestSkill15> guest_skill;

    bool operator==(const Trio15Profile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Trio15Profile, (),
                      (name, opener_name, opener_cd_ms, middle_name, finisher_name, finisher_cd_ms,
                       part1_skills, part2_skills, part2_auto_combo, min_lure1_ms, min_lure2_ms,
                       sleep_after_part1_ms, sleep_after_part2_ms, guest_skill))

std::array<Trio15Profile, 2> default_trios();

struct TeamProfile15 {
    std::string id = "padrao-15";
    std::string name = "Padrão 1,5";
    std::array<Trio15Profile, 2> trios = default_trios();

    bool operator==(const TeamProfile15&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamProfile15, (), (id, name, trios))

}  // namespace trevale
