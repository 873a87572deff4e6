#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "win32/window_tracker/target.hpp"

namespace trevale {

inline constexpr const wchar_t* hud_window_class = L"TrevaleMacroHudD2DClass";
inline constexpr const wchar_t* tooltip_window_class = L"TrevaleHudTooltipClass";
inline constexpr const wchar_t* indicator_window_class = L"TrevaleCircleIndicatorClass";

// A window met on the way up the z-order.
struct StackedWindow {
    WindowId id{};
    std::wstring class_name;
    bool in_this_process = false;
    bool topmost = false;
};

// Where an overlay belongs in the z-order.
struct Stacking {
    enum class Kind : std::uint8_t { Unchanged, Topmost, AboveOrdinaryWindows, BelowNeighbour };

    Kind kind = Kind::Unchanged;
    WindowId neighbour{};
    bool operator==(const Stacking&) const = default;
};

using WindowAbove = std::function<std::optional<StackedWindow>(WindowId)>;

// Topmost while the game is in front. Otherwise directly above the game, so that whatever covers the game
// covers the overlay too.
Stacking overlay_stacking(FocusState focus, const WindowAbove& window_above);

}  // namespace trevale
