#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/hud/state.hpp"

namespace trevale {

inline constexpr std::string_view simple_combo_title = "Trevale · Combo Simples";

// What the detail area of the heads-up display has to show.
struct HudDetail {
    enum class Kind : std::uint8_t { None, Hint, Rows };

    Kind kind = Kind::None;
    std::string text;  // of a hint: why there are no rows

    static HudDetail hint(std::string text) { return {Kind::Hint, std::move(text)}; }
    static HudDetail rows() { return {Kind::Rows, {}}; }

    bool operator==(const HudDetail&) const = default;
};

// The part of the heads-up display that the action sequencer decides. `HudVisuals{}` is what it shows
// before the sequencer has spoken.
struct HudVisuals {
    HudDetail detail = HudDetail::hint("Inicie uma rotação para ver detalhes");
    std::string title{simple_combo_title};
    std::string status = "Pronto";
    std::string badge = "PRONTO";
    std::string next_line;
    std::vector<std::string> lines;
    std::vector<HudRow> rows;
    std::optional<std::string> plan_fallback_reason;  // the planner's error, while a rotation has no timer
    bool lure_active = false;
    bool rotation_interrupted = false;
    HudTone badge_class = HudTone::Ready;

    bool operator==(const HudVisuals&) const = default;
};

}  // namespace trevale
