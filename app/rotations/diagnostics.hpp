#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tempo/engine/rotation_engine.hpp"

// The session log's account of the cooldown model, by which a player's report can be checked afterwards.
namespace trevale {

// "2-2-2" or "1,5".
std::string_view rotation_name(tempo::RotationKind kind);
// "Rotation222" or "Rotation15".
std::string_view debug_text(tempo::RotationKind kind);

// Each logs what the model believed just before the key, and then tells the engine of the key.
void traced_cast_222(tempo::RotationEngine& engine, std::size_t pair, tempo::Role222 role,
                     std::uint64_t at_ms);
void traced_cast_15(tempo::RotationEngine& engine, std::size_t trio, tempo::Role15 role, std::uint64_t at_ms);
void traced_called_15(tempo::RotationEngine& engine, std::size_t trio, tempo::Position position,
                      std::uint64_t at_ms);
void traced_guest_called(tempo::RotationEngine& engine, std::size_t trio, std::uint64_t at_ms);

void log_lap_plan(const tempo::RotationEngine& engine);

}  // namespace trevale
