#include "win32/hud/tooltip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/saturating.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

std::string_view expand_tooltip_text(const HudExpandButton& expand) {
    if (const auto* toggle = std::get_if<hud_expand::Toggle>(&expand)) {
        return toggle->expanded ? "Modo compacto" : "Modo detalhado";
    }
    if (const auto* unavailable = std::get_if<hud_expand::Unavailable>(&expand)) return unavailable->reason;
    return {};
}

// Empty for a button that is not there.
std::string_view tooltip_text(HudButton button, const HudState& state) {
    switch (button) {
        case HudButton::Drag: return "Arrastar painel";
        case HudButton::Controller:
            return state.controller_enabled ? "Desativar controle" : "Ativar controle";
        case HudButton::Settings: return "Configurações";
        case HudButton::Close: return "Fechar Trevale";
        case HudButton::Expand: break;
    }
    return expand_tooltip_text(state.expand);
}

int tooltip_width(std::string_view text, const MeasureText& measure) {
    const float measured = measure(text).value_or(5.8F * static_cast<float>(char_count(text)));
    return static_cast<int>(std::clamp(std::ceil(measured + 18), 72.0F, 320.0F));
}

// Centred on the button without leaving the panel's width; above the panel where the game has room
// for it, and otherwise just below the header.
Point tooltip_position(const TooltipAnchor& anchor, int width, const std::optional<ClientRect>& client) {
    const int centre = hud_button_origin(anchor.button).x + hud_button_size / 2;
    const int left = std::clamp(centre - width / 2, 0, std::max(hud_width - width, 0));
    const bool room_above = client && saturating_sub(anchor.panel.y, client->y) > 29;
    return {saturating_add(anchor.panel.x, left), saturating_add(anchor.panel.y, room_above ? -28 : 36)};
}

}  // namespace

TooltipChanges HudTooltip::refresh(const HudState& state, std::optional<TooltipAnchor> anchor,
                                   const MeasureText& measure) {
    const std::string_view text = anchor ? tooltip_text(anchor->button, state) : std::string_view();
    if (!anchor || text.empty()) return {.hide = std::exchange(shown_, false)};

    const int width = tooltip_width(text, measure);
    TooltipView view{std::string(text), tooltip_position(*anchor, width, state.client_rect), width};
    const bool was_hidden = !std::exchange(shown_, true);
    const bool resized = !view_ || view_->width != width;
    const TooltipChanges changes{.place = was_hidden || view_ != view,
                                 .reshape = resized,
                                 .show = was_hidden,
                                 .repaint = was_hidden || resized || view_->text != text};
    view_ = std::move(view);
    return changes;
}

}  // namespace trevale
