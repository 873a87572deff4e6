/*
 * Takes UTF-8 apart into characters, builds it from them and converts it to and from UTF-16.
 * Character-wise reading goes through decode, which refuses a malformed sequence. There
 * is_valid_utf8 stops, while pop_char gives U+FFFD and drops one byte, so a loop over it moves
 * forward on any input. Writing UTF-8 goes through append_char, which puts U+FFFD in place of a
 * value that is no character.
 */
#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace trevale {
namespace {

struct Decoded {
    char32_t value;
    std::size_t length;
};

constexpr bool is_scalar(char32_t c) {
    return c <= 0x10FFFF && !is_high_surrogate(c) && !is_low_surrogate(c);
}

// Reads the first byte unchecked, so the text must not be empty. Returns nothing when the sequence
// is malformed or cut short.
std::optional<Decoded> decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Decoded{lead, 1};
    if (lead < 0xC0 || lead > 0xF7) return std::nullopt;

    const std::size_t length = 2 + std::size_t{lead >= 0xE0} + std::size_t{lead >= 0xF0};
    if (text.size() < length) return std::nullopt;
    // Keeps the payload bits of the lead. For E2 82 AC the length is 3, the mask 0x0F and the
    // start value 2; the other two bytes add six bits each and make 0x20AC.
    char32_t value = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3FU);
    }
    constexpr std::array<char32_t, 5> least_for_length{0, 0, 0x80, 0x800, 0x10000};
    // Refuses a character written with more bytes than it needs: C0 80 gives 0, below the 0x80
    // that two bytes require.
    if (value < least_for_length[length] || !is_scalar(value)) return std::nullopt;
    return Decoded{value, length};
}

// Bytes of a multi-byte character are 0x80 or above, so they pass unchanged and the UTF-8 stays
// whole.
constexpr char lower_ascii_letter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

char32_t pop_char(std::string_view& text) {
    const Decoded decoded = decode(text).value_or(Decoded{replacement_char, 1});
    text.remove_prefix(decoded.length);
    return decoded.value;
}

void append_char(std::string& text, char32_t c) {
    if (!is_scalar(c)) c = replacement_char;
    // Counts the bytes after the lead. For 0xE9 it is 1, so the output is C3 A9.
    const int trailing = int{c >= 0x80} + int{c >= 0x800} + int{c >= 0x10000};
    constexpr std::array<char32_t, 4> lead_marks{0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(lead_marks[trailing] | c >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
}

bool is_valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const auto decoded = decode(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::size_t char_count(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) pop_char(text);
    return count;
}

bool is_white_space(char32_t c) {
    constexpr std::u32string_view singles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) || singles.contains(c);
}

std::string_view trim_start(std::string_view text) {
    // The text moves up after a white space was popped, so the first other character stays in it.
    for (std::string_view rest = text; !rest.empty() && is_white_space(pop_char(rest));) text = rest;
    return text;
}

std::string_view trim_end(std::string_view text) {
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Remembers the offset just past the last character that is no white space. "a b " gives
        // 3, and a text of nothing but white space leaves 0.
        if (!is_white_space(pop_char(rest))) end = text.size() - rest.size();
    }
    return text.substr(0, end);
}

std::string_view trim(std::string_view text) {
    return trim_end(trim_start(text));
}

std::string ascii_lower(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), lower_ascii_letter);
    return lowered;
}

bool equals_ignore_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower_ascii_letter, lower_ascii_letter);
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data()) joined += separator;
        joined += part;
    }
    return joined;
}

std::wstring to_utf16(std::string_view text) {
    std::wstring units;
    while (!text.empty()) {
        const char32_t c = pop_char(text);
        if (c < 0x10000) {
            units += static_cast<wchar_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            units += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::string to_utf8(std::wstring_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto c = static_cast<char32_t>(units[i]);
        if (is_high_surrogate(c) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
            // The increment steps over the low half, which would otherwise be read again as a lone
            // surrogate.
            c = 0x10000 + ((c & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        append_char(text, c);
    }
    return text;
}

}  // namespace trevale
