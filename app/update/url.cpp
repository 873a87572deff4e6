#include "app/update/url.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "base/text.hpp"

namespace trevale {
namespace {

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the text is made of letters, digits and `others`, and is not empty.
bool is_word(std::string_view text, std::string_view others) {
    return !text.empty() && std::ranges::all_of(text, [others](char c) {
        return is_letter(c) || (c >= '0' && c <= '9') || others.contains(c);
    });
}

bool is_host(std::string_view text) {
    const bool ipv6 = text.starts_with('[') && text.ends_with(']');
    return ipv6 ? is_word(text.substr(1, text.size() - 2), ":.") : is_word(text, ".-_");
}

std::optional<std::uint16_t> parse_port(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port == 0) return std::nullopt;
    return port;
}

std::string request_target(std::string_view text) {
    std::string target = text.starts_with('/') ? "" : "/";
    for (const unsigned char c : text.substr(0, text.find('#'))) {
        if (c <= ' ' || c > '~' || std::string_view("\"<>`{}").contains(static_cast<char>(c))) {
            target += fmt::format("%{:02X}", c);
        } else {
            target += static_cast<char>(c);
        }
    }
    return target;
}

}  // namespace

std::expected<Url, std::string> Url::parse(std::string_view text) {
    text = trim(text);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || !is_letter(text.front()) ||
        !is_word(text.substr(0, colon), "+-.")) {
        return std::unexpected("o endereço não é absoluto");
    }
    Url url{.scheme = ascii_lower(text.substr(0, colon))};
    if (!url.is_web()) return url;

    text.remove_prefix(colon + 1);
    if (!text.starts_with("//")) return std::unexpected("servidor inválido");
    text.remove_prefix(2);
    std::string_view host = text.substr(0, text.find_first_of("/?#"));
    url.target = request_target(text.substr(host.size()));

    url.port = url.is_https() ? 443 : 80;
    if (const auto separator = host.rfind(':'); separator != std::string_view::npos && !host.ends_with(']')) {
        const auto port = parse_port(host.substr(separator + 1));
        if (!port) return std::unexpected("porta inválida");
        url.port = *port;
        host = host.substr(0, separator);
    }
    if (!is_host(host)) return std::unexpected("servidor inválido");
    url.host = ascii_lower(host);
    return url;
}

}  // namespace trevale
