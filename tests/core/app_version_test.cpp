/*
 * Checks how version texts are parsed and ordered. The helper unwraps texts that must parse, while
 * the refusal test inspects the parse result itself.
 */
#include "core/app_version.hpp"

#include <array>

#include <gtest/gtest.h>

namespace trevale {
namespace {

AppVersion version(std::string_view text) {
    return AppVersion::parse(text).value();
}

TEST(AppVersion, OrdersByPrecedence) {
    // Text beats number in a pre-release, 2 comes before 11, and rc comes before the longer
    // identifier rc-1.
    const std::array ascending{
        "1.0.0-9",      "1.0.0-alpha",     "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
        "1.0.0-beta.2", "1.0.0-beta.11",   "1.0.0-rc.1",    "1.0.0-rc-1",       "1.0.0",
        "1.2.99",       "1.3.0-nightly.1", "1.3.0",         "1.10.0",           "18446744073709551615"};
    for (std::size_t a = 0; a < ascending.size(); ++a) {
        for (std::size_t b = 0; b < ascending.size(); ++b) {
            // Comparing the two indexes gives the expected result for all 225 pairs, including
            // equality and both directions.
            EXPECT_EQ(version(ascending[a]) <=> version(ascending[b]), a <=> b)
                << ascending[a] << " against " << ascending[b];
        }
    }
}

TEST(AppVersion, ForgivesLooseSpellings) {
    for (const auto* text : {"1.2", "1.02.0", " 1 . 2 . 0 ", "1.2.0+", "1.2.0+a-b c"}) {
        EXPECT_EQ(AppVersion::parse(text), version("1.2.0")) << text;
    }
    // Missing minor and patch become 0, 01 becomes the number 1, and the part after the plus sign
    // is dropped.
    EXPECT_EQ(version("1-rc.01+exp.sha"), (AppVersion{1, 0, 0, {"rc", std::uint64_t{1}}}));
}

TEST(AppVersion, RefusesMalformedTexts) {
    // The two long numbers are 2^64, one more than a 64-bit unsigned integer holds.
    for (const auto* text :
         {"", "v1.2.3", "1.2.3.4", "1.2.3.", "1..3", "1.", "1.2x", "-1", "1.2.3-", "1.2.3-rc..1",
          "1.2.3-rc_1", "1.2.3- rc", "18446744073709551616", "1-18446744073709551616"}) {
        EXPECT_FALSE(AppVersion::parse(text)) << text;
    }
}

}  // namespace
}  // namespace trevale
