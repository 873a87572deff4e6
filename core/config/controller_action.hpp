/*
 * Defines the actions a controller input can trigger as small value types joined in one variant.
 * The type itself says what to do, and only actions that need a parameter have members. Code
 * elsewhere asks for a type with holds_alternative or get_if, as the binding lookups do.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <boost/describe/class.hpp>

#include "core/gamepad.hpp"

// What a controller input can be bound to. Each is stored as its `kind` and its members, all required.
namespace trevale::controller_action {

// As the first alternative of the variant, this is also what a default-constructed
// ControllerAction holds: a move up.
struct Move {
    MoveDirection direction = MoveDirection::Up;

    // Being static, the kind is neither a described member nor part of a comparison. It has to
    // differ between the alternatives, and changing it changes the stored format.
    static constexpr std::string_view kind = "move";
    bool operator==(const Move&) const = default;
};
BOOST_DESCRIBE_STRUCT(Move, (), (direction))

struct LureToggle {
    static constexpr std::string_view kind = "lure_toggle";
    bool operator==(const LureToggle&) const = default;
};
// The empty list still has to be declared, so that code walking the described members accepts this
// type as one without any.
BOOST_DESCRIBE_STRUCT(LureToggle, (), ())

struct Capture {
    static constexpr std::string_view kind = "capture";
    bool operator==(const Capture&) const = default;
};
BOOST_DESCRIBE_STRUCT(Capture, (), ())

struct ChangeTarget {
    static constexpr std::string_view kind = "change_target";
    bool operator==(const ChangeTarget&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChangeTarget, (), ())

struct GuildDaily {
    static constexpr std::string_view kind = "guild_daily";
    bool operator==(const GuildDaily&) const = default;
};
BOOST_DESCRIBE_STRUCT(GuildDaily, (), ())

struct NormalCombo {
    // BindingsConfig::simple_combo_buttons collects the inputs bound to this type.
    static constexpr std::string_view kind = "normal_combo";
    bool operator==(const NormalCombo&) const = default;
};
BOOST_DESCRIBE_STRUCT(NormalCombo, (), ())

struct CatalogAction {
    // Refers to the catalog by name, not by key, so the binding itself does not change when the
    // action's key does.
    std::string action_name;

    static constexpr std::string_view kind = "catalog_action";
    bool operator==(const CatalogAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(CatalogAction, (), (action_name))

struct CallPokemon {
    // The type admits 0 to 255, while the message for InvalidCallPokemonSlot gives 1 to 6 as the
    // valid range.
    std::uint8_t slot = 1;  // the party slot, counted from 1

    static constexpr std::string_view kind = "call_pokemon";
    bool operator==(const CallPokemon&) const = default;
};
BOOST_DESCRIBE_STRUCT(CallPokemon, (), (slot))

struct NextRotationAction {
    static constexpr std::string_view kind = "next_rotation_action";
    bool operator==(const NextRotationAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(NextRotationAction, (), ())

struct ResyncRotation {
    static constexpr std::string_view kind = "resync_rotation";
    bool operator==(const ResyncRotation&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResyncRotation, (), ())

struct CycleMode {
    static constexpr std::string_view kind = "cycle_mode";
    bool operator==(const CycleMode&) const = default;
};
BOOST_DESCRIBE_STRUCT(CycleMode, (), ())

struct Composite {
    // Matches CompositeAction::id. Config::composite_action_by_id returns null when no composite
    // has it, so a lookup must allow for that.
    std::uint32_t id = 0;

    static constexpr std::string_view kind = "composite";
    bool operator==(const Composite&) const = default;
};
BOOST_DESCRIBE_STRUCT(Composite, (), (id))

using Any = std::variant<Move, LureToggle, Capture, ChangeTarget, GuildDaily, NormalCombo, CatalogAction,
                         CallPokemon, NextRotationAction, ResyncRotation, CycleMode, Composite>;

}  // namespace trevale::controller_action

namespace trevale {

using ControllerAction = controller_action::Any;

}  // namespace trevale
