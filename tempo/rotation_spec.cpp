/*
 * Checks the skills of a 1,5 rotation and derives the times that planning needs from them.
 * Cooldown, cast time and key offset all get their skills through `part_skills`, so an unusable
 * part ends in an error text or an empty result, not in a wrong time. Borrowed skills go through
 * `guest` in the same way, where null means that no time is added.
 */
#include "tempo/rotation_spec.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"

namespace trevale::tempo {
namespace {

bool is_castable(std::string_view key, Millis cd_ms) {
    return !trim(key).empty() && cd_ms != 0;
}

// The first skill is at 0; with a gap of 200 the third is at 400. A huge gap saturates instead of
// wrapping round.
Millis offset_of_skill(std::size_t index, const PhysicalParams& params) {
    return saturating_mul(Millis{index}, params.skill_gap_ms);
}

}  // namespace

// The span points into this spec's own vectors, so it must not outlive the spec or a change to its
// skills. One bad skill rejects the whole part.
std::expected<std::span<const SkillSpec15>, std::string> RotationSpec15::part_skills(std::size_t trio,
                                                                                     Part part) const {
    if (trio >= trio_count) return std::unexpected(fmt::format("time {} inexistente no 1,5", trio));
    const auto& skills = part == Part::One ? trios[trio].part1_skills : trios[trio].part2_skills;
    const int number = std::to_underlying(part);
    if (skills.empty()) {
        return std::unexpected(fmt::format("skills da parte {} do time {} não definidas", number, trio + 1));
    }
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (is_castable(skills[i].key, skills[i].cd_ms)) continue;
        return std::unexpected(
            fmt::format("skill {} da parte {} do time {} inválida", i + 1, number, trio + 1));
    }
    return skills;
}

const GuestSpec15* RotationSpec15::guest(std::size_t trio) const {
    if (trio >= trio_count) return nullptr;
    const auto& skill = trios[trio].guest_skill;
    const bool usable =
        skill && skill->owner_trio == other_trio(trio) && is_castable(skill->key, skill->cd_ms);
    return usable ? &*skill : nullptr;
}

const GuestSpec15* RotationSpec15::lent_skill(std::size_t trio, Position position) const {
    const GuestSpec15* skill = guest(other_trio(trio));
    // `trio` is the owner here, so the lookup is made on the borrower. An index above 1 wraps
    // round in `other_trio`, and `guest` then turns it down as out of range.
    return skill && skill->position == position ? skill : nullptr;
}

std::expected<Millis, std::string> RotationSpec15::part_cooldown_ms(std::size_t trio, Part part,
                                                                    const PhysicalParams& params) const {
    const auto skills = part_skills(trio, part);
    if (!skills) return std::unexpected(skills.error());
    Millis longest = 0;
    for (std::size_t i = 0; i < skills->size(); ++i) {
        // A later skill starts its cooldown later, so the longest cooldown need not decide. With a
        // gap of 200, cooldowns of 10,000 and 9,900 give 10,100.
        longest = std::max(longest, saturating_add((*skills)[i].cd_ms, offset_of_skill(i, params)));
    }
    return longest;
}

std::expected<Millis, std::string> RotationSpec15::part_cast_ms(std::size_t trio, Part part,
                                                                const PhysicalParams& params) const {
    if (trio >= trio_count) return std::unexpected(fmt::format("time {} inexistente", trio));
    // Comes before the skills are checked, so an auto combo has a cast time of 0 even with no
    // skills listed.
    if (part == Part::Two && trios[trio].part2_auto_combo) return 0;
    const auto skills = part_skills(trio, part);
    if (!skills) return std::unexpected(skills.error());
    // Cannot underflow, because `part_skills` refuses an empty part.
    return offset_of_skill(skills->size() - 1, params);
}

std::optional<Millis> RotationSpec15::skill_offset_ms(std::size_t trio, Part part, std::string_view key,
                                                      const PhysicalParams& params) const {
    const auto skills = part_skills(trio, part);
    if (!skills) return std::nullopt;
    for (std::size_t i = 0; i < skills->size(); ++i) {
        // If a key is listed twice, the first place counts.
        if (equals_ignore_ascii_case((*skills)[i].key, key)) return offset_of_skill(i, params);
    }
    return std::nullopt;
}

Millis RotationSpec15::guest_part_extra_ms(std::size_t trio, Part part, const PhysicalParams& params) const {
    const GuestSpec15* skill = guest(trio);
    if (!skill || guest_part(skill->position) != part) return 0;
    return saturating_add(saturating_add(params.sleep_after_switch_ms, params.entered_support_ms),
                          params.guest_sleep_after_ms);
}

Millis RotationSpec15::sleep_after_part_ms(std::size_t trio, Part part, const PhysicalParams& params) const {
    // An override of 0 is still an override and removes the sleep. The trio is not range-checked
    // here, so the caller must pass a valid one.
    return part == Part::One ? trios[trio].sleep_after_part1_ms.value_or(params.sleep_after_part1_ms)
                             : trios[trio].sleep_after_part2_ms.value_or(params.sleep_after_part2_ms);
}

}  // namespace trevale::tempo
