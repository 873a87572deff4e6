#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/config/rotations.hpp"
#include "tempo/engine/events.hpp"

// How the heads-up display names a team's Pokémon and skills.
namespace trevale {

// In play order. A blank name is replaced by that of its role.
struct MemberNames {
    std::string first;
    std::string second;
    std::string last;  // a trio's finisher; in a pair, the second again
};

// None without such a team in the active profile.
std::optional<MemberNames> team_member_names(const RotationsConfig& rotations, tempo::RotationKind kind,
                                             std::size_t team);

// What is waited for, such as "o CD de Golem".
std::optional<std::string> blocker_text(const MemberNames& names, tempo::Blocker blocker);

// The keys of the skills, with spaces between them.
std::string part_skills_text(const Trio15Profile& trio, tempo::Part part);

struct GuestSkillInfo {
    std::string key;
    std::string owner;
    tempo::Part part;
};

// The skill that the trio borrows, if it has a key and an owner.
std::optional<GuestSkillInfo> guest_skill_info(const TeamProfile15& profile, std::size_t trio);

}  // namespace trevale
