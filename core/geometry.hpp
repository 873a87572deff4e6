#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

namespace trevale {

// A position in pixels. Calibrated points are relative to the game window's client area.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static constexpr std::array<std::string_view, 2> required_keys{"x", "y"};
    bool operator==(const Point&) const = default;
};
BOOST_DESCRIBE_STRUCT(Point, (), (x, y))

// A window's client area, in screen pixels.
struct ClientRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ClientRect&) const = default;
};

// The size of the game's client area when a point was calibrated; zero until one is.
struct ClientSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr bool is_positive() const { return width > 0 && height > 0; }

    // No tolerance: the game lays its screen out anew for every size.
    constexpr bool matches_client_rect(const ClientRect& rect) const {
        return is_positive() && width == rect.width && height == rect.height;
    }

    bool operator==(const ClientSize&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClientSize, (), (width, height))

constexpr bool point_in_client(ClientSize size, Point point) {
    return point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
}

// Whether the player has marked this point: the origin stands for "not yet".
constexpr bool point_is_marked(ClientSize size, Point point) {
    return point != Point{} && point_in_client(size, point);
}

// The form of log fields, "Point { x: 936, y: 402 }".
std::string debug_text(Point point);

}  // namespace trevale
