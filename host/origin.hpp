#pragma once

#include <optional>
#include <string_view>

namespace trevale::host {

// Where the packaged page lives. The web view hands these requests to us; no socket is involved.
inline constexpr std::string_view page_origin = "http://trevale.localhost";

// The path of an address on the page's origin, without query and fragment; none for any other address.
constexpr std::optional<std::string_view> local_path(std::string_view address) {
    if (!address.starts_with(page_origin)) return std::nullopt;
    address.remove_prefix(page_origin.size());
    const auto path = address.substr(0, address.find_first_of("?#"));
    // Anything else after the host name continues it: a longer name, a port or a user name.
    if (!path.empty() && !path.starts_with('/')) return std::nullopt;
    return path;
}

constexpr bool is_local(std::string_view address) {
    return local_path(address).has_value();
}

}  // namespace trevale::host
