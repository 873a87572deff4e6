#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace trevale {

// An absolute address. Of one that is not http or https, only the scheme is kept.
struct Url {
    std::string scheme;  // in lower case
    std::string host;
    std::uint16_t port = 0;
    std::string target;  // the path and the query, percent-encoded

    static std::expected<Url, std::string> parse(std::string_view text);

    bool is_https() const { return scheme == "https"; }
    bool is_web() const { return is_https() || scheme == "http"; }

    bool operator==(const Url&) const = default;
};

}  // namespace trevale
