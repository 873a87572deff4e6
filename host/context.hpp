#pragma once

#include <span>
#include <string_view>

#include "host/assets.hpp"
#include "host/permissions.hpp"

namespace trevale::host {

// The fixed description of the program that the host runs. It refers to constant data only.
struct ApplicationContext {
    std::string_view product_name;
    std::string_view version;
    std::string_view identifier;
    std::span<const PolicyDirective> security_policy;
    AssetTable assets;
    PagePermissionTable permissions;
};

}  // namespace trevale::host
