#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where updates come from and whose signature they must bear. The build sets both, and
// TREVALE_UPDATE_FEED_URL and TREVALE_UPDATE_PUBKEY in the environment replace them.
namespace trevale {

// "nightly" or "stable", whatever the text.
std::string_view normalize_update_channel(std::optional<std::string_view> channel);

bool update_feed_configured();
std::string update_feed_url(std::optional<std::string_view> channel);
// A minisign public key file, in Base64.
std::string update_public_key();

// The feed of a normalised `channel` on the server whose other feed, or the same, is at `known_url`.
std::string feed_url_for_channel(std::string_view known_url, std::string_view channel);

// How this copy was installed: "nsis", or nothing for one that was just copied here.
std::optional<std::string_view> installer_kind();

// Fills in {{current_version}}, {{target}}, {{arch}} and {{bundle_type}}.
std::string expand_feed_url(std::string url, std::string_view version, std::optional<std::string_view> kind);

}  // namespace trevale
