/*
 * Turns version text into numbers and pre-release identifiers, and puts versions in order. Parsing
 * cuts off build metadata, splits what precedes the first hyphen into at most three numbers, and
 * makes identifiers of what follows it. One bad piece makes the whole parse return nothing, so a
 * caller never sees a half-filled version.
 */
#include "core/app_version.hpp"

#include <array>
#include <charconv>
#include <tuple>
#include <utility>

#include "base/text.hpp"

namespace trevale {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view identifier_characters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-";

bool consists_of(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

std::vector<std::string_view> split_at_dots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (auto dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        parts.push_back(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    // The rest is added even when empty, so there is at least one part, and "1." gives "1" and "".
    parts.push_back(text);
    return parts;
}

std::optional<std::uint64_t> parse_number(std::string_view text) {
    std::uint64_t number = 0;
    // from_chars alone would accept the leading 12 of "12x". A number too large for 64 bits passes
    // this check and fails below.
    if (!consists_of(text, digits)) return std::nullopt;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

std::optional<PreReleaseId> parse_pre_release_id(std::string_view text) {
    // An all-digit identifier that overflows is rejected here; kept as text, it would rank above
    // every number.
    if (consists_of(text, digits)) return parse_number(text);
    if (consists_of(text, identifier_characters)) return std::string(text);
    return std::nullopt;
}

}  // namespace

std::optional<AppVersion> AppVersion::parse(std::string_view text) {
    // This comes before the search for a hyphen because in "1.2.3+a-b" the hyphen belongs to the
    // metadata.
    text = text.substr(0, text.find('+'));
    const auto hyphen = text.find('-');

    AppVersion version;
    const std::array numbers{&version.major, &version.minor, &version.patch};
    const auto parts = split_at_dots(text.substr(0, hyphen));
    if (parts.size() > numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = parse_number(trim(parts[i]));
        if (!number) return std::nullopt;
        *numbers[i] = *number;
    }

    if (hyphen == std::string_view::npos) return version;
    // A hyphen with nothing after it gives one empty part, which is rejected.
    for (const std::string_view part : split_at_dots(text.substr(hyphen + 1))) {
        auto id = parse_pre_release_id(part);
        if (!id) return std::nullopt;
        version.pre.push_back(std::move(*id));
    }
    return version;
}

std::strong_ordering AppVersion::operator<=>(const AppVersion& other) const {
    // A release ranks above its own pre-releases.
    const auto rank = [](const AppVersion& version) {
        return std::tuple(version.major, version.minor, version.patch, version.pre.empty());
    };
    // At equal numbers, rc.2 ranks below rc.10 because 2 and 10 compare as numbers, and rc below
    // rc.1 because a list that is a prefix of another comes first.
    return rank(*this) != rank(other) ? rank(*this) <=> rank(other) : pre <=> other.pre;
}

}  // namespace trevale
