#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trevale::host {

// One file of the page's build, as the packaging step stored it.
struct Asset {
    std::string_view key;  // path in the build's output folder, with a leading slash
    std::span<const std::uint8_t> brotli;
    std::size_t size = 0;                   // once decompressed
    std::string_view inline_script_hashes;  // policy sources, separated by spaces
};

struct AssetTable {
    std::span<const Asset> assets;
    std::string_view script_hashes;  // policy sources, one per script file, separated by spaces
};

// One directive of a content security policy.
struct PolicyDirective {
    std::string_view name;
    std::string_view sources;
};

struct AssetResponse {
    std::string_view media_type;
    std::string body;
    std::string policy;  // empty unless the body is a document
};

// Answers the path of a request; none when neither it nor a fallback names an asset.
std::optional<AssetResponse> serve_asset(const AssetTable& table, std::span<const PolicyDirective> policy,
                                         std::string_view path);

}  // namespace trevale::host
