#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevale {

// The number comes first because the variant's own order then ranks it below any text.
using PreReleaseId = std::variant<std::uint64_t, std::string>;

// A version, ordered by the precedence of Semantic Versioning. Build metadata is not kept.
struct AppVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<PreReleaseId> pre;  // empty for a release

    // Also takes leading zeros, blanks around the numbers and a missing minor or patch, but no "v".
    static std::optional<AppVersion> parse(std::string_view text);

    std::strong_ordering operator<=>(const AppVersion& other) const;
    bool operator==(const AppVersion&) const = default;
};

}  // namespace trevale
