/*
 * Checks the text of a Win32Error: the call's name, the system's message if there is one, and the
 * code as an HRESULT.
 */
#include "win32/error.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

TEST(Win32Error, ShowsTheSystemsTextAndTheHresult) {
    // Code 5 becomes 0x80070005, while a value with the top bit set, as below, is shown unchanged.
    const std::string denied = to_string(Win32Error::from_api("CreateMutexW", 5));
    EXPECT_EQ(denied, "falha na chamada Win32 'CreateMutexW': " + system_message(5) + " (0x80070005)");
    EXPECT_EQ(to_string(Win32Error::from_api("X", 0x8ABC'DEF0)), "falha na chamada Win32 'X': 0x8ABCDEF0");
}

}  // namespace
}  // namespace trevale
