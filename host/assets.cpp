#include "host/assets.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <utility>

#include <brotli/decode.h>

namespace trevale::host {
namespace {

// Written by the packaging step into each inline style and script element.
constexpr std::string_view style_nonce_placeholder = "__STYLE_NONCE__";
constexpr std::string_view script_nonce_placeholder = "__SCRIPT_NONCE__";

constexpr std::string_view document_type = "text/html";

constexpr auto media_types = std::to_array<std::pair<std::string_view, std::string_view>>({
    {".html", document_type},
    {".js", "text/javascript"},
    {".css", "text/css"},
    {".svg", "image/svg+xml"},
});

std::string_view media_type_of(std::string_view key) {
    for (const auto& [extension, type] : media_types) {
        if (key.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

// A percent sign that no two hexadecimal digits follow stands for itself.
std::string percent_decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto digits = text.substr(i + 1, 2);
        std::uint8_t byte = 0;
        if (text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

const Asset* find_asset(const AssetTable& table, std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    const std::string key = percent_decode(path);
    for (const auto& candidate : {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
        const auto found = std::ranges::find(table.assets, candidate, &Asset::key);
        if (found != table.assets.end()) return &*found;
    }
    return nullptr;
}

std::optional<std::string> decompress(const Asset& asset) {
    std::string bytes(asset.size, '\0');
    std::size_t size = bytes.size();
    const auto result = BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &size,
                                                reinterpret_cast<std::uint8_t*>(bytes.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
    return bytes;
}

void add_sources(std::string& list, std::string_view sources) {
    if (!sources.empty()) list.append(" ").append(sources);
}

// Gives each placeholder a nonce of its own, and adds the source that admits it.
void fill_nonces(std::string& document, std::string_view placeholder, std::string& sources) {
    std::random_device random;
    for (auto at = document.find(placeholder); at != std::string::npos; at = document.find(placeholder, at)) {
        const auto nonce = std::to_string(std::uniform_int_distribution<std::uint64_t>{}(random));
        document.replace(at, placeholder.size(), nonce);
        add_sources(sources, "'nonce-" + nonce + "'");
    }
}

}  // namespace

std::optional<AssetResponse> serve_asset(const AssetTable& table, std::span<const PolicyDirective> policy,
                                         std::string_view path) {
    const Asset* asset = find_asset(table, path);
    if (asset == nullptr) return std::nullopt;
    auto body = decompress(*asset);
    if (!body) return std::nullopt;

    AssetResponse response{.media_type = media_type_of(asset->key), .body = std::move(*body), .policy = {}};
    if (response.media_type != document_type) return response;

    for (const auto& [name, sources] : policy) {
        if (!response.policy.empty()) response.policy += "; ";
        response.policy += name;
        add_sources(response.policy, sources);
        if (name == "style-src") {
            fill_nonces(response.body, style_nonce_placeholder, response.policy);
        } else if (name == "script-src") {
            fill_nonces(response.body, script_nonce_placeholder, response.policy);
            add_sources(response.policy, table.script_hashes);
            add_sources(response.policy, asset->inline_script_hashes);
        }
    }
    return response;
}

}  // namespace trevale::host
