/*
 * Checks the text helpers on input where bytes, code points and UTF-16 units differ, and the
 * saturating arithmetic at the limits of its types.
 */
#include "base/text.hpp"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "base/saturating.hpp"

namespace trevale {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceAndCountsCharacters) {
    EXPECT_EQ(trim("\u00A0\t Poção de vida\u3000\u0085\n"), "Poção de vida");
    EXPECT_EQ(trim("\u2003 "), "");
    EXPECT_EQ(trim("\u200Bà"), "\u200Bà");  // "à" ends in the byte A0, which alone would be a blank
    EXPECT_EQ(char_count("Poção😀"), 6U);
}

TEST(Text, LowersAsciiOrAllOfUnicode) {
    // "@" and "[" are the neighbours of "A" and "Z" in ASCII, so they catch a range that is one
    // too wide.
    EXPECT_EQ(ascii_lower("POÇÃO@["), "poÇÃo@[");
    EXPECT_EQ(unicode_lower("POÇÃO × Āā Ж \u212A 𐐀"), "poção × āā ж k 𐐨");
    // A sigma that ends a word takes its final form, and "İ" becomes two code points, so the text
    // can grow.
    EXPECT_EQ(unicode_lower("ΣΟΦΟΣ İ"), "σοφος i\u0307");
}

TEST(Text, RefusesMalformedUtf8) {
    EXPECT_TRUE(is_valid_utf8("aç€😀\uFFFD"));
    // In order: a stray continuation byte, two broken sequences, an overlong zero, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* bad :
         {"\x80", "\xC3", "\xC3(", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(is_valid_utf8(bad)) << testing::PrintToString(bad);
    }
}

TEST(Text, ConvertsToUtf16AndBack) {
    EXPECT_EQ(to_utf16("ç😀"), (std::wstring{0xE7, 0xD83D, 0xDE00}));
    EXPECT_EQ(to_utf8(to_utf16("aç€😀")), "aç€😀");
    // Each half of a surrogate pair without its partner becomes one U+FFFD.
    EXPECT_EQ(to_utf8(std::wstring{0xDE00, 'a', 0xD83D}), "\uFFFDa\uFFFD");
}

TEST(Saturating, StopsAtTheEndsOfTheType) {
    EXPECT_EQ(saturating_add(UINT64_MAX, 1), UINT64_MAX);
    EXPECT_EQ(saturating_add(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(saturating_sub(std::uint64_t{3}, 4), 0U);
    // The exact result, 2147483648, is one more than INT32_MAX.
    EXPECT_EQ(saturating_sub(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(saturating_mul(INT32_MAX, -2), INT32_MIN);
    EXPECT_EQ(saturating_cast<std::uint8_t>(-1), 0);
    EXPECT_EQ(saturating_cast<std::int32_t>(-2.9), -2);
    EXPECT_EQ(saturating_cast<std::uint64_t>(0x1p64), UINT64_MAX);
    EXPECT_EQ(saturating_cast<std::int64_t>(std::nan("")), 0);
}

}  // namespace
}  // namespace trevale
