#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry.hpp"
#include "core/window_info.hpp"

namespace trevale {

// The route of a key: injected while the game is in front, posted to its window while it is behind.
class DeliveryMode {
public:
    static constexpr DeliveryMode focused() { return DeliveryMode{std::nullopt}; }
    static constexpr DeliveryMode background(WindowId window) { return DeliveryMode{window}; }

    constexpr bool is_focused() const { return !window_; }
    // The window that keys are posted to; none when they are injected.
    constexpr std::optional<WindowId> background_window() const { return window_; }

    bool operator==(const DeliveryMode&) const = default;

private:
    constexpr explicit DeliveryMode(std::optional<WindowId> window) : window_(window) {}

    std::optional<WindowId> window_;
};

// "Focused" or "Background(WindowId(n))".
std::string to_string(DeliveryMode mode);

struct FocusState {
    // A minimised target is in the background.
    enum class Kind : std::uint8_t { Missing, Focused, Background };

    Kind kind = Kind::Missing;
    WindowId window{};  // null while missing

    bool is_missing() const { return kind == Kind::Missing; }
    bool is_focused() const { return kind == Kind::Focused; }

    bool operator==(const FocusState&) const = default;
};

struct TargetSnapshot {
    FocusState focus;
    std::optional<WindowInfo> window;
    std::optional<ClientRect> client_rect;  // known in the background too, but not while minimised

    static TargetSnapshot empty() { return {}; }
    std::optional<DeliveryMode> delivery_mode() const;

    bool operator==(const TargetSnapshot&) const = default;
};

// What an action records when it is issued, to tell later whether its window is still the target.
struct FocusToken {
    WindowId window{};
    std::uint64_t generation = 0;
    DeliveryMode mode = DeliveryMode::focused();

    // The stamp that the hooks put on a shortcut pressed while this window was in front.
    std::uint64_t focus_word() const { return generation + 1; }

    bool operator==(const FocusToken&) const = default;
};

}  // namespace trevale
