#pragma once

#include <string_view>

#include "host/context.hpp"

namespace trevale {

inline constexpr std::string_view build_channel = "stable";

// The settings page. The build generates its definition from ui/ and links it into the program alone.
extern const host::AssetTable packaged_page;

host::ApplicationContext build_application_context(const host::AssetTable& page);

}  // namespace trevale
