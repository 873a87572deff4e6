#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/enum_names.hpp"
#include "core/geometry.hpp"
#include "core/hotkey.hpp"
#include "core/keys.hpp"

namespace trevale {

inline constexpr std::size_t max_composite_actions = 16;

enum class CompositeMouseAction : std::uint8_t { Move, LeftClick, RightClick };

template <>
inline constexpr auto enum_names<CompositeMouseAction> =
    std::to_array<std::string_view>({"move", "left_click", "right_click"});

// The steps of a composite action. Each is stored as its `kind` and its members, all required.
namespace composite_step {

struct Catalog {
    std::string name;

    static constexpr std::string_view kind = "catalog";
    bool operator==(const Catalog&) const = default;
};
BOOST_DESCRIBE_STRUCT(Catalog, (), (name))

struct Key {
    KeyChord key;

    static constexpr std::string_view kind = "key";
    bool operator==(const Key&) const = default;
};
BOOST_DESCRIBE_STRUCT(Key, (), (key))

struct CallPokemon {
    std::uint8_t slot = 1;  // the party slot, counted from 1

    static constexpr std::string_view kind = "call_pokemon";
    bool operator==(const CallPokemon&) const = default;
};
BOOST_DESCRIBE_STRUCT(CallPokemon, (), (slot))

struct Wait {
    std::uint64_t ms = 0;

    static constexpr std::string_view kind = "wait";
    bool operator==(const Wait&) const = default;
};
BOOST_DESCRIBE_STRUCT(Wait, (), (ms))

struct Mouse {
    CompositeMouseAction action = CompositeMouseAction::Move;
    Point point;
    ClientSize client_size;  // of the game window when the point was marked

    constexpr bool is_marked() const { return point_is_marked(client_size, point); }

    static constexpr std::string_view kind = "mouse";
    bool operator==(const Mouse&) const = default;
};
BOOST_DESCRIBE_STRUCT(Mouse, (), (action, point, client_size))

}  // namespace composite_step

using CompositeStep = std::variant<composite_step::Catalog, composite_step::Key, composite_step::CallPokemon,
                                   composite_step::Wait, composite_step::Mouse>;

// A sequence of the player's own, started by its shortcut or by a controller input bound to its id.
struct CompositeAction {
    std::uint32_t id = 0;
    std::string name;
    std::optional<Hotkey> hotkey;
    std::vector<CompositeStep> steps;

    static constexpr std::array<std::string_view, 2> required_keys{"id", "name"};
    bool operator==(const CompositeAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(CompositeAction, (), (id, name, hotkey, steps))

struct CompositeHotkey {
    std::uint32_t id = 0;
    Hotkey hotkey;

    bool operator==(const CompositeHotkey&) const = default;
};

}  // namespace trevale
