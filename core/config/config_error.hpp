#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trevale {

// One broken validation rule.
struct ConfigError {
    enum class Kind : std::uint8_t {
        InvalidDeadzone,
        PanelPosOutOfRange,
        InvalidTileSize,
        DuplicateMovementKey,
        EmptyImmediateCombo,
        TooManyComboSteps,
        InvalidActionName,
        InvalidReviveAfter,
        InvalidFineTuning,
        UnknownBoundAction,
        InvalidCallPokemonSlot,
        DuplicateCustomAction,
        ReservedCustomActionName,
        DuplicateHotkey,
        InvalidRotationConfig,
        TooManyCompositeActions,
        InvalidCompositeAction,
        UnknownBoundComposite,
    };

    // A value that the rule was broken with, as the message shows it and as the log does.
    struct Value {
        std::string shown;
        std::string logged;

        bool operator==(const Value&) const = default;
    };

    Kind kind = Kind::EmptyImmediateCombo;
    std::vector<Value> values;  // one for each placeholder of the kind's message, in order

    bool operator==(const ConfigError&) const = default;
};

// The message for the player.
std::string to_string(const ConfigError& error);

// The form of log fields: "[EmptyImmediateCombo, TooManyComboSteps { count: 20, max: 16 }]".
std::string debug_text(const std::vector<ConfigError>& errors);

}  // namespace trevale
