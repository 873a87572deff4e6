#pragma once

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/update/url.hpp"
#include "core/app_version.hpp"

namespace trevale {

struct FeedPlatformEntry {
    Url url;
    std::string signature;  // a minisign signature file, in Base64
};

// The document that a channel's feed answers with.
struct FeedManifest {
    std::string version;  // without a leading "v"
    AppVersion precedence;
    std::optional<std::string> notes;
    // Only the usable entries. A document without platforms gives its one installer as this platform's.
    std::map<std::string, FeedPlatformEntry, std::less<>> platforms;

    static std::expected<FeedManifest, std::string> parse(std::string_view document);

    // The entry for this platform and kind of installer, else the one for the platform alone.
    std::expected<FeedPlatformEntry, std::string> entry_for(std::optional<std::string_view> kind) const;
};

}  // namespace trevale
