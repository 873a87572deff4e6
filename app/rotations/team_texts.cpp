/*
 * Turns the active profile into the Portuguese words of the display. The names from
 * team_member_names feed blocker_text, which picks one by position, so that pairs and trios can
 * share one struct. A missing profile, team or borrowed skill gives an empty optional, and the
 * caller chooses the wording for it.
 */
#include "app/rotations/team_texts.hpp"

#include <array>
#include <utility>
#include <vector>

#include "app/rotations/team_keys.hpp"
#include "base/text.hpp"
#include "tempo/from_config.hpp"

namespace trevale {
namespace {

// Spaces alone count as blank: " Golem " becomes "Golem", while "  " becomes the role.
std::string name_or(std::string_view name, std::string_view role) {
    return std::string(trim(name).empty() ? role : trim(name));
}

}  // namespace

std::optional<MemberNames> team_member_names(const RotationsConfig& rotations, tempo::RotationKind kind,
                                             std::size_t team) {
    // Teams count from 0, so the count itself is out of range; the indexing below relies on this
    // check.
    if (team >= tempo::rotation_team_count(kind)) return std::nullopt;
    if (kind == tempo::RotationKind::Rotation15) {
        const TeamProfile15* profile = rotations.find_active_profile_15();
        if (!profile) return std::nullopt;
        const Trio15Profile& trio = profile->trios[team];
        return MemberNames{name_or(trio.opener_name, "Abre"), name_or(trio.middle_name, "Meio"),
                           name_or(trio.finisher_name, "Finalizador")};
    }
    const TeamProfile222* profile = rotations.find_active_profile_222();
    if (!profile) return std::nullopt;
    const std::string secondary = name_or(profile->pairs[team].secondary_name, "Secundário");
    return MemberNames{name_or(profile->pairs[team].tank_name, "Tank"), secondary, secondary};
}

std::optional<std::string> blocker_text(const MemberNames& names, tempo::Blocker blocker) {
    using enum tempo::Blocker;
    switch (blocker) {
        case None: return std::nullopt;
        case Tank:
        case Opener: return "o CD de " + names.first;
        case Secondary:
        case Middle: return "o CD de " + names.second;
        case Finisher: return "o CD de " + names.last;
        case FirstLap: return "o ritmo da 1ª volta";
        case Rhythm: return "o ritmo do plano";
    }
    // A new Blocker value needs its own case, since getting here is undefined behaviour.
    std::unreachable();
}

std::string part_skills_text(const Trio15Profile& trio, tempo::Part part) {
    std::vector<std::string> keys;
    for (const KeyChord key : part_keys(trio, part)) keys.push_back(to_string(key));
    return join(keys, " ");
}

std::optional<GuestSkillInfo> guest_skill_info(const TeamProfile15& profile, std::size_t trio) {
    const auto& guest = profile.trios.at(trio).guest_skill;
    // The owner's index must be checked before it is used on the next line.
    if (!guest || !guest->key || tempo::owner_trio(*guest) >= tempo::trio_count) return std::nullopt;
    const Trio15Profile& owner = profile.trios[tempo::owner_trio(*guest)];
    // Indexed by the value of from_position, so this order must match that enum. A blank name
    // stays blank here; no role replaces it.
    const std::array<std::string_view, 3> names{owner.opener_name, owner.middle_name, owner.finisher_name};
    return GuestSkillInfo{
        .key = to_string(*guest->key),
        .owner = std::string(trim(names[std::to_underlying(guest->from_position)])),
        .part = tempo::guest_part(guest->from_position),
    };
}

}  // namespace trevale
