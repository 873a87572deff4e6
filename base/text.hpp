#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Every std::string in the program is UTF-8. A byte that is not counts as one U+FFFD.
namespace trevale {

inline constexpr char32_t replacement_char = 0xFFFD;

// The halves of a UTF-16 surrogate pair, which alone are no character.
constexpr bool is_high_surrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

constexpr bool is_low_surrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Removes the first character of a non-empty text and returns it.
char32_t pop_char(std::string_view& text);
void append_char(std::string& text, char32_t c);

bool is_valid_utf8(std::string_view text);
std::size_t char_count(std::string_view text);

// Unicode's White_Space property.
bool is_white_space(char32_t c);
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

std::string ascii_lower(std::string_view text);
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);
std::string unicode_lower(std::string_view text);

std::string join(std::span<const std::string> parts, std::string_view separator);

// UTF-16 code units in the string type that the wide Windows calls take.
std::wstring to_utf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view units);

}  // namespace trevale
