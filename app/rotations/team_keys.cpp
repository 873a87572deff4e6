/*
 * Looks up configured keys and presses none: the first call is index 0 of a team's call keys, and
 * a part's keys keep the order of the profile's skill list.
 */
#include "app/rotations/team_keys.hpp"

namespace trevale {

KeyChord first_call_key(const RotationsConfig& rotations, tempo::RotationKind kind, std::size_t team) {
    return kind == tempo::RotationKind::Rotation15 ? rotations.trio_call_key(team, 0)
                                                   : rotations.pair_call_key(team, 0);
}

std::vector<KeyChord> part_keys(const Trio15Profile& trio, tempo::Part part) {
    std::vector<KeyChord> keys;
    for (const SkillEntry15& skill : part == tempo::Part::One ? trio.part1_skills : trio.part2_skills) {
        if (skill.key) keys.push_back(*skill.key);
    }
    return keys;
}

}  // namespace trevale
