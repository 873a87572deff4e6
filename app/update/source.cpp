#include "app/update/source.hpp"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "app/update/build_settings.hpp"
#include "base/process.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

constexpr std::string_view stable = "stable";
constexpr std::string_view nightly = "nightly";
constexpr std::string_view feed_variable = "TREVALE_UPDATE_FEED_URL";

std::optional<std::string> environment_override(std::string_view name) {
    auto value = environment_variable(name);
    if (!value || !is_valid_utf8(*value) || trim(*value).empty()) return std::nullopt;
    return value;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string_view normalize_update_channel(std::optional<std::string_view> channel) {
    return channel && equals_ignore_ascii_case(trim(*channel), nightly) ? nightly : stable;
}

bool update_feed_configured() {
    return environment_override(feed_variable) || !trim(built_in_feed_url).empty();
}

std::string update_feed_url(std::optional<std::string_view> channel) {
    if (auto url = environment_override(feed_variable)) return std::move(*url);
    return feed_url_for_channel(built_in_feed_url, normalize_update_channel(channel));
}

std::string update_public_key() {
    return environment_override("TREVALE_UPDATE_PUBKEY").value_or(std::string(built_in_public_key));
}

std::string feed_url_for_channel(std::string_view known_url, std::string_view channel) {
    // Names under .invalid never resolve, so nobody on the local network can answer for this one.
    if (trim(known_url).empty())
        return fmt::format("https://updates.trevale.invalid/{0}/latest-{0}.json", channel);
    std::string url(known_url);
    replace_all(url, channel == stable ? nightly : stable, channel);
    return url;
}

std::optional<std::string_view> installer_kind() {
    const auto program = executable_path();
    if (program && path_exists(program->parent_path() / "uninstall.exe")) return "nsis";
    return std::nullopt;
}

std::string expand_feed_url(std::string url, std::string_view version, std::optional<std::string_view> kind) {
    const auto placeholders = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"current_version", version},
        {"target", "windows"},
        {"arch", "x86_64"},
        {"bundle_type", kind.value_or("unknown")},
    });
    for (const auto& [name, value] : placeholders) {
        replace_all(url, "{{" + std::string(name) + "}}", value);
        replace_all(url, "%7B%7B" + std::string(name) + "%7D%7D", value);
    }
    return url;
}

}  // namespace trevale
