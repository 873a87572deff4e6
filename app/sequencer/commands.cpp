/*
 * Turns an instant command into log text and tells which commands require a delivery guard.
 */
#include "app/sequencer/commands.hpp"

#include <array>
#include <string_view>

#include <fmt/core.h>

namespace trevale {
namespace {

// The order must be that of the variant's alternatives, because debug_text picks the name by
// index. A missing name at the end still compiles and logs as empty text.
constexpr std::array<std::string_view, std::variant_size_v<InstantCommand>> instant_command_names{
    "ToggleLure",         "LureStep",
    "CaptureSpecial",     "CaptureMouse",
    "ChangeTargetNormal", "ChangeTargetDirectional",
    "TriggerGuildDaily",  "TriggerComposite",
    "CancelComposite",    "TapKey",
    "CancelLure",         "Shutdown"};

// The member that a command has decides the form, so TriggerComposite with id 7 gives " { id: 7
// }". A command with none of the three adds nothing to its name.
template <class Command>
std::string payload_text(const Command& command) {
    if constexpr (requires { command.target; }) {
        return fmt::format(" {{ target: {} }}", debug_text(command.target));
    } else if constexpr (requires { command.id; }) {
        return fmt::format(" {{ id: {} }}", command.id);
    } else if constexpr (requires { command.chord; }) {
        return fmt::format("({})", debug_text(command.chord));
    } else {
        return {};
    }
}

}  // namespace

// Lists the exceptions, so a new command requires a guard unless it is added here.
bool needs_guard(const InstantCommand& command) {
    return !std::holds_alternative<instant_command::CancelComposite>(command) &&
           !std::holds_alternative<instant_command::CancelLure>(command) &&
           !std::holds_alternative<instant_command::Shutdown>(command);
}

std::string debug_text(const InstantCommand& command) {
    return std::string(instant_command_names[command.index()]) +
           std::visit([](const auto& alternative) { return payload_text(alternative); }, command);
}

}  // namespace trevale
