#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.hpp"
#include "win32/calibration_overlay/outcome.hpp"

namespace trevale {

// `first` is the bottom-right corner of the player's tile and `second` that of the tile to its right.
std::optional<film_capture::ScreenAndTile> tile_from_clicks(Point first, Point second, ClientSize size);

enum class FilmCancel : std::uint8_t { Closed, Escape, RightButton };

// The steps of one calibration. The first outcome reached is final.
class FilmState {
public:
    FilmState(CalibrationKind kind, ClientSize client_size) : kind_(kind), client_size_(client_size) {}

    void click(Point point);
    void cancel(FilmCancel how);

    bool finished() const { return outcome_.has_value(); }
    // What to report: a film that never finished counts as closed.
    FilmOutcome outcome() const;

    // The lines printed on the film.
    std::string instructions() const;
    // The first of the two clicks on tiles, once it is made.
    std::optional<Point> player_point() const { return player_point_; }
    ClientSize client_size() const { return client_size_; }

private:
    void click_tile_corner(Point point);
    void mark(Point point);

    CalibrationKind kind_;
    ClientSize client_size_;
    std::optional<Point> player_point_;
    std::string_view warning_;
    std::optional<FilmOutcome> outcome_;
};

}  // namespace trevale
