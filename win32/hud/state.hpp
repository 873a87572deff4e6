#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/config/notices.hpp"
#include "core/geometry.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

// The accent colour of the header strip, the status dot and the badge.
enum class HudTone : std::uint8_t { Ready, Alert, Waiting, Armed, Sending, Attention, Manual };

struct HudRow {
    std::string label;
    std::string value;
    bool operator==(const HudRow&) const = default;
};

// What the first header button is.
namespace hud_expand {

struct Hidden {
    bool operator==(const Hidden&) const = default;
};

// A dimmed button that does nothing; `reason` is its tooltip.
struct Unavailable {
    std::string reason;
    bool operator==(const Unavailable&) const = default;
};

struct Toggle {
    bool expanded = false;
    bool operator==(const Toggle&) const = default;
};

}  // namespace hud_expand

using HudExpandButton = std::variant<hud_expand::Hidden, hud_expand::Unavailable, hud_expand::Toggle>;

inline constexpr std::string_view hud_default_title = "Trevale · Normal";

// Everything the heads-up display shows. It is on screen only with a game window and its client area.
struct HudState {
    FocusState focus;
    std::string title{hud_default_title};
    std::string status = "Pronto";
    std::string badge;  // blank: no badge
    std::string hint;
    std::vector<std::string> lines;
    std::vector<HudRow> details;  // shown while `expand` is an expanded toggle
    std::optional<HudNotice> notice;
    HudExpandButton expand;
    Point panel_pos{210, 30};  // from the top-left corner of the game's client area
    std::optional<ClientRect> client_rect;
    bool controller_enabled = true;
    bool controller_connected = false;
    bool nightly = false;
    bool lure_active = false;
    HudTone tone = HudTone::Ready;
    bool operator==(const HudState&) const = default;
};

// What the player asks of the engine. The display keeps no preference of its own: it changes only
// when the engine answers with a new state.
namespace hud_request {

struct ToggleController {
    bool operator==(const ToggleController&) const = default;
};

struct ToggleExpanded {
    bool operator==(const ToggleExpanded&) const = default;
};

struct OpenSettings {
    bool operator==(const OpenSettings&) const = default;
};

struct Quit {
    bool operator==(const Quit&) const = default;
};

// A drag ended; x and y are the new `panel_pos`.
struct Moved {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Moved&) const = default;
};

}  // namespace hud_request

using HudRequest = std::variant<hud_request::ToggleController, hud_request::ToggleExpanded,
                                hud_request::OpenSettings, hud_request::Quit, hud_request::Moved>;

}  // namespace trevale
