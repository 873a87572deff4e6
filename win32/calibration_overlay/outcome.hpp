#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/enum_names.hpp"
#include "core/geometry.hpp"

namespace trevale {

enum class CalibrationKind : std::uint8_t {
    ScreenAndTile,
    GuildDailyRenew,
    GuildDailyConfirm,
    CompositePoint
};

template <>
inline constexpr auto enum_names<CalibrationKind> = std::to_array<std::string_view>(
    {"screen_and_tile", "guild_daily_renew", "guild_daily_confirm", "composite_point"});

// The form of log fields, "ScreenAndTile".
std::string debug_text(CalibrationKind kind);

// A point of the game's client area, with the size that area had when it was marked.
struct CapturedPoint {
    Point point;
    ClientSize client_size;
    bool operator==(const CapturedPoint&) const = default;
};

// What each kind of calibration captures.
namespace film_capture {

struct ScreenAndTile {
    std::int32_t tile_size_px = 0;
    Point player_pos;  // the centre of the player's tile
    ClientSize client_size;
    bool operator==(const ScreenAndTile&) const = default;
};

struct GuildDailyRenew : CapturedPoint {};
struct GuildDailyConfirm : CapturedPoint {};
struct CompositePoint : CapturedPoint {};

}  // namespace film_capture

using FilmCapture = std::variant<film_capture::ScreenAndTile, film_capture::GuildDailyRenew,
                                 film_capture::GuildDailyConfirm, film_capture::CompositePoint>;

namespace film_outcome {

struct Captured {
    FilmCapture capture;
    bool operator==(const Captured&) const = default;
};

struct Cancelled {
    std::string message;  // for the player
    bool operator==(const Cancelled&) const = default;
};

}  // namespace film_outcome

// The one message that a calibration film sends.
using FilmOutcome = std::variant<film_outcome::Captured, film_outcome::Cancelled>;

}  // namespace trevale
