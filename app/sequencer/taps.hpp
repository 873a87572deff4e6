#pragma once

#include <cstdint>
#include <optional>

#include "app/sequencer/worker_context.hpp"
#include "core/config/config.hpp"

// The action sequencer's key presses. Each stops at the first tap or wait that fails, which is logged here.
namespace trevale {

// The time of the press, from which a following gap counts; none when the key was not sent.
std::optional<Instant> tap_guarded_key_at(const SequencerContext& context, KeyChord chord,
                                          std::uint64_t hold_ms, const DeliveryGuard& guard);
// The same, with the time as a `now_ms`.
std::optional<std::uint64_t> tap_guarded_key(const SequencerContext& context, KeyChord chord,
                                             std::uint64_t hold_ms, const DeliveryGuard& guard);

// Calls out the first Pokémon of a rotation. False without a guard, and in the simple combo.
bool call_first_member(const SequencerContext& context, const Config& config,
                       const std::optional<DeliveryGuard>& guard);

// The support keys of a 1,5 member that has just entered, each with its wait.
bool tap_entered_support_keys(const SequencerContext& context, const Config& config,
                              const DeliveryGuard& guard);

// The active mode's support keys and then the combo key, whose `now_ms` is the result.
std::optional<std::uint64_t> tap_combo_with_support(const SequencerContext& context, const Config& config,
                                                    const DeliveryGuard& guard);

// Those of the two keys that are set, a step apart.
bool tap_two_keys(const SequencerContext& context, const Config& config, const SupportKeys& keys,
                  const DeliveryGuard& guard);

}  // namespace trevale
