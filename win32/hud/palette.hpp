/*
 * Holds the HUD's colours: fixed ones for the panel, its buttons and the tooltip, and functions
 * that choose one from a controller's state, a tone or a notice's severity. Two more derive a
 * translucent tint and outline from a given colour.
 */
#pragma once

#include <array>
#include <cstddef>

#include "win32/hud/display_list.hpp"
#include "win32/hud/state.hpp"

namespace trevale::palette {

// Colours are written 0xRRGGBB, so this one has red 17, green 22 and blue 32. A second number is
// the alpha.
inline constexpr Color background{0x111620};
inline constexpr Color header_fill{0x18202E};
inline constexpr Color border{0x2B374E};
inline constexpr Color text_primary{0xF1F5F9};
inline constexpr Color text_secondary{0xCBD5E1};
inline constexpr Color text_muted{0x94A3B8};
inline constexpr Color accent{0x38BDF8};
inline constexpr Color lure_fill{0x22D3EE, 0.18F};
inline constexpr Color lure_edge{0x22D3EE, 0.55F};
inline constexpr Color lure_text{0x22D3EE};
inline constexpr Color button_fill{0x222C3E};
inline constexpr Color button_hover{0x314056};
inline constexpr Color button_disabled_fill{0x161D2A};
inline constexpr Color button_disabled_edge{0x2B374E, 0.5F};
inline constexpr Color button_disabled_icon{0x64748B, 0.55F};
inline constexpr Color close_hover_fill{0x7F1D1D, 0.9F};
inline constexpr Color close_hover_edge{0xF43F5E, 0.85F};
inline constexpr Color nightly_line{0x38BDF8, 0.3F};
inline constexpr Color tooltip_background{0x0B101A};
inline constexpr Color tooltip_border{0x3B4A66};

struct GradientStop {
    float y;
    Color color;
};

// The wash that marks the nightly channel, from the panel's top edge down.
inline constexpr std::array<GradientStop, 4> nightly_wash{
    {{0, {0x38BDF8, 0.2F}}, {90, {0x6366F1, 0.1F}}, {140, {0xA855F7, 0.05F}}, {200, {0x000000, 0}}}};

// `enabled` is tested first, so a disabled controller is grey even while connected.
constexpr Color controller_state(bool enabled, bool connected) {
    if (!enabled) return {0x64748B};
    return connected ? Color{0x22C55E} : Color{0xF59E0B};
}

constexpr Color tone(HudTone tone) {
    // Indexed by the tone's numeric value, so the order here must follow HudTone. at() rejects a
    // value of 7 or more.
    constexpr std::array<Color, 7> tones{
        {{0x22C55E}, {0x38BDF8}, {0xFACC15}, {0xB266FF}, {0x22D3EE}, {0xF59E0B}, {0x64748B}}};
    return tones.at(static_cast<std::size_t>(tone));
}

constexpr Color notice(NoticeSeverity severity) {
    if (severity == NoticeSeverity::Error) return {0xF87171};
    return severity == NoticeSeverity::Warning ? Color{0xF59E0B} : Color{0x22D3EE};
}

// The tint behind, and the outline around, something drawn in `color`.
constexpr Color soft(Color color) {
    // Replaces the alpha and does not scale it: a colour with alpha 0.55 also comes out at 0.16.
    return {color.rgb, 0.16F};
}

constexpr Color edge(Color color) {
    return {color.rgb, 0.55F};
}

}  // namespace trevale::palette
