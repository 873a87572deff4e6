/*
 * Holds one small text, a public key and two signatures for tests of signature checking. The
 * values belong together: with another text or key the signatures no longer match and must be made
 * again.
 */
#pragma once

#include <string_view>

// Made with minisign, with and without -l. The secret key was thrown away.
namespace trevale::test {

inline constexpr std::string_view sample_installer = "installer";
// The compiler joins the adjacent literals into one string without a separator, so where the lines
// break has no effect on the value.
inline constexpr std::string_view sample_public_key =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNDA5M0QwMjZGQjNDNDY4MApSV1NBUmp6N0p0Q1RRQ1Zn"
    "bjJtbGU0Rk5wSFdaSmFpOTFZdXdBZ2xGZ3VTakhhZ0pFVmxocVkzMAo=";
inline constexpr std::string_view sample_signature =
    "dW50cnVzdGVkIGNvbW1lbnQ6IHNhbXBsZQpSVVNBUmp6N0p0Q1RRSkZPUk5wNmF5Vis1dHYyLzd1cE5PbVhhc2U5WXk3TE9B"
    "R2pVUDBVNnFTZWdoMXNuazh1M2dFL1Z5QzZ1NU41QTE5NWd1ZnZRVXdQMms5OHZlRTNxUTA9CnRydXN0ZWQgY29tbWVudDog"
    "c2FtcGxlClcyNDZSRGNsZHUyYnpkQ0lzYTRVYzZZTnBUUUVLUVNEVkRzakUvMVlrZWZ2TzJEUGhielJjVlJTYlZ0c2t0djhR"
    "VXN4V0kyMWVPazN2MWoyOVhLWEFnPT0K";
// Made with minisign's -l option, which signs in the older format.
inline constexpr std::string_view sample_legacy_signature =
    "dW50cnVzdGVkIGNvbW1lbnQ6IHNhbXBsZQpSV1NBUmp6N0p0Q1RRRVR0UXV0VElERGprQWZNZ01xMFA1QXF5dUlsaGIwOHBG"
    "UjZHWDVkV0M2NmoyNk1Nd0x5dHBwNllZNDNzZmdJcnRqcndwMVF1enJsQ09xSnNmUFIrUUU9CnRydXN0ZWQgY29tbWVudDog"
    "c2FtcGxlCkt3dDVOek5PSGV5YW9iYk5GRGRvNUZTbFM3OFNHenJSQ0w0ZW1vNmxXK1N4NW9RdXg1Zkw0aXpKQnlGbzE5aWdL"
    "TGNCU2Y5YjM0anI4cDZXUEQyV0FnPT0K";

}  // namespace trevale::test
