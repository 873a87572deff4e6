#pragma once

#include <cstddef>
#include <vector>

#include "core/config/rotations.hpp"
#include "tempo/rotation_spec.hpp"

// The keys of a team, which the sequences press and the display names.
namespace trevale {

// Calls the Pokémon that starts the team's turn: a pair's tank or a trio's opener.
KeyChord first_call_key(const RotationsConfig& rotations, tempo::RotationKind kind, std::size_t team);

// In casting order. A skill without a key is left out.
std::vector<KeyChord> part_keys(const Trio15Profile& trio, tempo::Part part);

}  // namespace trevale
