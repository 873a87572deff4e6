#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the heads-up display and its tooltip draw, as plain values. One unit is one pixel.
namespace trevale {

struct Color {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    float alpha = 1;
    bool operator==(const Color&) const = default;
};

struct PointF {
    float x = 0;
    float y = 0;
    bool operator==(const PointF&) const = default;
};

struct RectF {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const RectF&) const = default;
};

// Indexes `hud_fonts`.
enum class HudFont : std::uint8_t { Title, Status, Badge, Line, Detail, Notice, Pill, Tooltip };

struct FontStyle {
    float size;
    int weight;
    bool centred;
};

inline constexpr std::array<FontStyle, 8> hud_fonts{{
    {12, 600, false},
    {13, 600, false},
    {9.8F, 700, true},
    {10.5F, 400, false},
    {10, 400, false},
    {10.5F, 600, false},
    {9.2F, 600, true},
    {10.5F, 400, true},
}};

namespace shape {

// The `stroke` of a shape that is filled instead of outlined.
inline constexpr float filled = 0;

struct Box {
    RectF rect;
    Color color;
};

struct RoundedBox {
    RectF rect;
    float radius;
    Color color;
    float stroke;
};

struct Circle {
    PointF centre;
    float radius;
    Color color;
    float stroke;
};

struct Line {
    PointF from;
    PointF to;
    Color color;
    float stroke;
};

// One line, centred vertically, cut with an ellipsis where it does not fit.
struct Text {
    std::string text;
    RectF rect;
    HudFont font;
    Color color;
};

}  // namespace shape

using Shape = std::variant<shape::Box, shape::RoundedBox, shape::Circle, shape::Line, shape::Text>;

// One frame: the shapes in painting order, over an opaque background.
struct DisplayList {
    int width = 0;
    int height = 0;
    Color background;
    std::vector<Shape> shapes;
};

}  // namespace trevale
