#pragma once

#include <span>
#include <string_view>

namespace trevale::host {

// Commands of the host itself are named "plugin:<component>|<command>".
inline constexpr std::string_view host_command_prefix = "plugin:";

struct ComponentGrant {
    std::string_view component;
    std::string_view commands;  // separated by spaces
};

// Which commands of the host a packaged page may call. The program's own commands are not subject to it.
struct PagePermissionTable {
    std::string_view window_pattern;  // "*" matches any run of characters
    std::span<const ComponentGrant> allowed;

    bool allows(std::string_view window_label, std::string_view command) const;
};

}  // namespace trevale::host
