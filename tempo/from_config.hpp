#pragma once

#include "core/config/fine_tuning.hpp"
#include "core/config/rotations.hpp"
#include "tempo/params.hpp"
#include "tempo/rotation_spec.hpp"

// From the player's settings to the input of the planner and the engine. Nothing is checked here: the
// planner rejects a part that cannot be played, and a guest that is not usable is ignored.
namespace trevale::tempo {

// Leaves the switches on and assumes that every support key is sent.
PhysicalParams params_from_fine_tuning(const FineTuningConfig& tuning);

// With the player's switches, and the time of the support keys that the mode really sends.
PhysicalParams physical_params(const RotationsConfig& rotations, MacroMode mode,
                               const FineTuningConfig& tuning, const UtilityKeysConfig& keys);

RotationSpec222 rotation222_spec_from_profile(const TeamProfile222& profile);
RotationSpec15 rotation15_spec_from_profile(const TeamProfile15& profile);
TrioSpec15 trio15_spec_from_profile(const Trio15Profile& trio);

// The index of the trio that owns the guest. The profile counts teams from 1 and may hold any number.
constexpr std::size_t owner_trio(const GuestSkill15& guest) {
    return saturating_sub<std::size_t>(guest.from_team, 1);
}

}  // namespace trevale::tempo
