#include "app/update/feed.hpp"

#include <chrono>
#include <regex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace trevale {
namespace {

using Json = nlohmann::json;

constexpr std::string_view this_platform = "windows-x86_64";

// The standard library's matcher recurses for each character, so a long text would overflow the stack.
constexpr std::size_t longest_matched_text = 128;

std::unexpected<std::string> invalid(std::string_view fault) {
    return std::unexpected(fmt::format("documento do feed inválido: {}", fault));
}

// Null when the member is missing or null, or when `object` is not an object.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const std::string* text_of(const Json* value) {
    return value ? value->get_ptr<const std::string*>() : nullptr;
}

// AppVersion::parse alone would also take "1.4" and " 01.4.0".
std::optional<AppVersion> parse_semantic_version(const std::string& text) {
    static const std::regex form(R"((0|[1-9]\d*)(\.(0|[1-9]\d*)){2}(-[^+]+)?(\+[0-9A-Za-z.-]+)?)");
    if (text.size() > longest_matched_text || !std::regex_match(text, form)) return std::nullopt;
    return AppVersion::parse(text);
}

bool is_rfc3339(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)[Tt ]([01]\d|2[0-3]):[0-5]\d:([0-5]\d|60)(\.\d+)?)"
                                 R"(([Zz]|[+-]([01]\d|2[0-3]):[0-5]\d))");
    std::smatch parts;
    if (text.size() > longest_matched_text || !std::regex_match(text, parts, form)) return false;
    return (std::chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3])).ok();
}

std::optional<FeedPlatformEntry> read_entry(const Json& object) {
    const std::string* address = text_of(member(object, "url"));
    const std::string* signature = text_of(member(object, "signature"));
    if (!address || !signature) return std::nullopt;
    auto url = Url::parse(*address);
    if (!url) return std::nullopt;
    return FeedPlatformEntry{std::move(*url), *signature};
}

std::expected<void, std::string> read_platforms(const Json& root, FeedManifest& manifest) {
    const Json* platforms = member(root, "platforms");
    if (!platforms) {
        auto entry = read_entry(root);
        if (!entry) return invalid("sem `platforms`, são necessários `url` e `signature`");
        manifest.platforms.emplace(this_platform, std::move(*entry));
        return {};
    }
    if (!platforms->is_object()) return invalid("`platforms` não é um objeto");
    for (const auto& [key, value] : platforms->items()) {
        if (auto entry = read_entry(value)) manifest.platforms.emplace(key, std::move(*entry));
    }
    return {};
}

}  // namespace

std::expected<FeedManifest, std::string> FeedManifest::parse(std::string_view document) {
    const Json root = Json::parse(document, nullptr, false);
    if (!root.is_object()) return invalid("não é um objeto JSON");

    FeedManifest manifest;
    const std::string* version = text_of(member(root, root.contains("version") ? "version" : "name"));
    if (!version) return invalid("falta `version`");
    manifest.version = *version;
    manifest.version.erase(0, manifest.version.find_first_not_of('v'));
    auto precedence = parse_semantic_version(manifest.version);
    if (!precedence) return invalid("`version` não é uma versão semântica");
    manifest.precedence = std::move(*precedence);

    if (const Json* notes = member(root, "notes")) {
        if (!notes->is_string()) return invalid("`notes` não é um texto");
        manifest.notes = *text_of(notes);
    }
    if (const Json* date = member(root, "pub_date");
        date && !(date->is_string() && is_rfc3339(*text_of(date)))) {
        return invalid("`pub_date` não é uma data RFC 3339");
    }
    if (const auto read = read_platforms(root, manifest); !read) return std::unexpected(read.error());
    return manifest;
}

std::expected<FeedPlatformEntry, std::string> FeedManifest::entry_for(
    std::optional<std::string_view> kind) const {
    auto found = kind ? platforms.find(fmt::format("{}-{}", this_platform, *kind)) : platforms.end();
    if (found == platforms.end()) found = platforms.find(this_platform);
    if (found == platforms.end()) {
        return std::unexpected(fmt::format("o feed não tem instalador para {}", this_platform));
    }
    return found->second;
}

}  // namespace trevale
