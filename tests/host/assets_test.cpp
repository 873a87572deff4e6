/*
 * Checks which asset answers a path, which nonces and policy go with it, which addresses count as
 * the page's own, and which runtime folders are supported. The fixture packs texts into Brotli
 * streams in memory and serves them under a small fixed policy, so the tests see bodies that went
 * through the decoder.
 */
#include "host/assets.hpp"

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "host/origin.hpp"
#include "host/webview2/runtime_version.hpp"

namespace trevale::host {
namespace {

class Assets : public testing::Test {
protected:
    // A Brotli stream of one uncompressed block, then the empty last one.
    void add(std::string_view key, std::string_view text, std::string_view inline_hashes = "") {
        // From the low bit up: window size, not last, and length digits take four zero bits, then
        // come 16 bits of length less one and the flag for uncompressed. The six bytes of "script"
        // give 0x100050, stored as 50 00 10. The text must have 1 to 65,536 bytes.
        const auto header = static_cast<std::uint32_t>((text.size() - 1) << 4 | 1 << 20);
        auto& stream = streams_.emplace_back();
        for (const int shift : {0, 8, 16}) stream.push_back(static_cast<std::uint8_t>(header >> shift));
        stream.insert(stream.end(), text.begin(), text.end());
        stream.push_back(0x03);
        assets_.push_back({key, stream, text.size(), inline_hashes});
    }

    std::optional<AssetResponse> get(std::string_view path) const {
        static constexpr PolicyDirective policy[] = {
            {"default-src", "'self'"}, {"style-src", "'self'"}, {"script-src", "'self'"}};
        return serve_asset({assets_, "'sha256-file'"}, policy, path);
    }

private:
    // Growing a deque at its end keeps references to the earlier streams valid.
    std::deque<std::vector<std::uint8_t>> streams_;
    std::vector<Asset> assets_;
};

TEST_F(Assets, APathFallsBackUntilItReachesTheDocument) {
    add("/assets/a b.js", "script");
    add("/about.html", "about");
    add("/help/index.html", "help");
    // The last fallback is /index.html, so until that is added an unknown path finds nothing.
    EXPECT_FALSE(get("/missing"));
    add("/index.html", "index");

    // Paths are percent-decoded and matched by case: A%20b.js misses the script and falls through
    // to the index, as do broken escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"", "index"},
        {"/", "index"},
        {"/assets/a%20b.js", "script"},
        {"/assets/A%20b.js", "index"},
        {"/about/", "about"},
        {"/help", "help"},
        {"/../%2e%2e/%zz%", "index"},
    };
    for (const auto& [path, body] : cases) EXPECT_EQ(get(path).value().body, body) << path;
    EXPECT_EQ(get("/assets/a b.js")->media_type, "text/javascript");
    EXPECT_EQ(get("/assets/a b.js")->policy, "");
    EXPECT_EQ(get("/assets/gone.js")->media_type, "text/html");
}

TEST_F(Assets, EachResponseHasFreshNoncesThatItsPolicyAdmits) {
    add("/index.html", "__STYLE_NONCE__ __STYLE_NONCE__ __SCRIPT_NONCE__", "'sha256-inline'");
    const AssetResponse response = get("/").value();

    std::string first, second, script;
    std::istringstream(response.body) >> first >> second >> script;
    EXPECT_EQ(response.body.find_first_not_of("0123456789 "), std::string::npos);
    // Every placeholder gets a nonce of its own, even a repeated one, and the policy has to list
    // both.
    EXPECT_NE(first, second);
    EXPECT_EQ(response.policy, "default-src 'self'; style-src 'self' 'nonce-" + first + "' 'nonce-" + second +
                                   "'; script-src 'self' 'nonce-" + script +
                                   "' 'sha256-file' 'sha256-inline'");
    EXPECT_NE(get("/")->body, response.body);
}

TEST(Origin, OnlyThePagesOwnAddressesAreLocal) {
    EXPECT_EQ(local_path("http://trevale.localhost/index.html?x=/y#geral/hud"), "/index.html");
    EXPECT_EQ(local_path("http://trevale.localhost#geral"), "");
    // Near misses: another scheme, a port, a longer host, and the own host as a user name before
    // the @.
    for (const char* address :
         {"", "about:blank", "https://trevale.localhost/", "http://trevale.localhost:81/",
          "http://trevale.localhost.example/", "http://trevale.localhost@example/",
          "http://example/http://trevale.localhost/"}) {
        EXPECT_FALSE(is_local(address)) << address;
    }
}

TEST(Runtime, IsJudgedByTheBuildInItsFolderName) {
    // Only the last folder's third number counts: 1150 passes, while 1149 fails despite the 5000
    // after it and the 9999 in a parent folder.
    EXPECT_TRUE(webview2::is_supported_runtime(R"(C:\a.b.1\Application\99.0.1150.38)"));
    EXPECT_FALSE(webview2::is_supported_runtime(R"(C:\a.b.9999\Application\99.0.1149.5000)"));
    EXPECT_FALSE(webview2::is_supported_runtime(R"(C:\a.b.9999\Application)"));
}

}  // namespace
}  // namespace trevale::host
