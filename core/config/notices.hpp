#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/action_error.hpp"
#include "core/enum_names.hpp"
#include "core/geometry.hpp"
#include "core/hotkey.hpp"

namespace trevale {

struct Config;

// Most serious first, which is the order of a notice list.
enum class NoticeSeverity : std::uint8_t { Error, Warning, Info };

template <>
inline constexpr auto enum_names<NoticeSeverity> =
    std::to_array<std::string_view>({"error", "warning", "info"});

enum class NoticeCode : std::uint8_t {
    ConfigLoadFailed,
    PortableModeRemoved,
    RotationInterrupted,
    PlanFailed,
    ModeIncomplete,
    ScreenResized,
    GuildDailyResized,
    ControllerDisconnected,
    HotkeyConflict,
    LureWaitingFocus,
    LureNotCalibrated,
    LureMissingPokeMove,
    GuildDailyIncomplete,
    CompositeMissingKey,
    CompositeMouseIncomplete,
    CompositeMouseResized,
    RunningWithoutAdmin,
};

template <>
inline constexpr auto enum_names<NoticeCode> = std::to_array<std::string_view>(
    {"config_load_failed", "portable_mode_removed", "rotation_interrupted", "plan_failed", "mode_incomplete",
     "screen_resized", "guild_daily_resized", "controller_disconnected", "hotkey_conflict",
     "lure_waiting_focus", "lure_not_calibrated", "lure_missing_poke_move", "guild_daily_incomplete",
     "composite_missing_key", "composite_mouse_incomplete", "composite_mouse_resized",
     "running_without_admin"});

// A warning for the player, shown by the settings page and the heads-up display.
struct Notice {
    NoticeCode code = NoticeCode::ConfigLoadFailed;
    NoticeSeverity severity = NoticeSeverity::Warning;
    std::string short_text;  // one line; the page knows it as "short"
    std::string detail;
    bool show_in_hud = true;
    std::optional<HotkeySlot> hotkey_slot = std::nullopt;
    std::optional<std::uint32_t> composite_id = std::nullopt;

    // A warning that is not worth covering the game for.
    static Notice settings_only(NoticeCode code, std::string short_text, std::string detail);

    bool operator==(const Notice&) const = default;
};

// The state of the game window.
enum class TargetStatus : std::uint8_t { Missing, Focused, Background };

template <>
inline constexpr auto enum_names<TargetStatus> =
    std::to_array<std::string_view>({"missing", "focused", "background"});

// Opens the start-up warning about a file from a newer version, and tells it from a failed load.
inline constexpr std::string_view future_schema_prefix = "Compatibilidade futura: ";

// What the notices need to know of the running program.
struct NoticeContext {
    TargetStatus target_status = TargetStatus::Missing;
    std::optional<std::string> startup_warning;
    std::optional<std::string> plan_failure;
    std::optional<ClientSize> client_size;  // of the game window, when known
    bool controller_enabled = false;
    bool controller_connected = false;
    bool lure_active = false;
    bool portable_file_ignored = false;
    bool not_elevated = false;
    bool rotation_interrupted = false;
};

// Every notice that applies, sorted by severity.
std::vector<Notice> build_notices(const Config& config, const NoticeContext& context);

// The one line that the heads-up display has room for.
struct HudNotice {
    std::string text;
    std::uint64_t more = 0;  // how many further notices it could have shown
    NoticeSeverity severity = NoticeSeverity::Warning;

    bool operator==(const HudNotice&) const = default;
};

// The last action's error if there is one, else the first of the sorted notices meant for the display.
std::optional<HudNotice> hud_notice_line(std::optional<ActionError> last_error,
                                         std::span<const Notice> notices);

}  // namespace trevale
