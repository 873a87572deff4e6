#pragma once

#include <cstdint>
#include <string_view>

namespace trevale {

// Why a macro action refused to run, or stopped.
enum class ActionError : std::uint8_t {
    LureDisabled,
    LureNotCalibrated,
    LureWindowResized,
    LureMissingPokeMoveKey,
    GuildDailyNotCalibrated,
    GuildDailyMissingConfirm,
    GuildDailyWindowResized,
    GuildDailyNeedsFocus,
    CompositeNotCalibrated,
    CompositeWindowResized,
    CompositeNeedsFocus,
    CompositeEmpty,
    ComboEmpty,
    ComboInterrupted,
    CaptureNoBalls,
    SendFailed,
};

// The machine-readable text, "combo_interrupted".
std::string_view code(ActionError error);

// The text shown to the player.
std::string_view message(ActionError error);

}  // namespace trevale
