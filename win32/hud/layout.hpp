#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "win32/hud/state.hpp"

namespace trevale {

inline constexpr int hud_width = 330;

// The panel's rows, in pixels from its top edge.
struct HudLayout {
    static constexpr int status_y = 38;
    static constexpr int hint_y = 58;
    static constexpr int lines_y = 76;
    static constexpr int line_height = 18;
    static constexpr int row_height = 17;

    bool details_shown = false;
    int separator_y = 0;
    int details_y = 0;
    bool notice_shown = false;
    int notice_y = 0;
    int height = 0;
};

HudLayout hud_layout(const HudState& state);

// The header buttons, from left to right.
enum class HudButton : std::uint8_t { Expand, Drag, Controller, Settings, Close };

inline constexpr std::array hud_buttons{HudButton::Expand, HudButton::Drag, HudButton::Controller,
                                        HudButton::Settings, HudButton::Close};
inline constexpr int hud_button_size = 24;

// The button's top-left corner within the panel.
constexpr Point hud_button_origin(HudButton button) {
    return {186 + 28 * static_cast<int>(button), 6};
}

inline bool has_expand_button(const HudState& state) {
    return !std::holds_alternative<hud_expand::Hidden>(state.expand);
}

// The button at a point of the panel.
std::optional<HudButton> hud_hit_test(Point point, bool has_expand);

}  // namespace trevale
