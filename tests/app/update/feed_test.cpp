/*
 * These tests take the steps of an update check one at a time, without a server: picking the feed
 * address, splitting a URL, reading the manifest, remembering a pending version and verifying a
 * signature. Most are plain calls with expected values. The feed address also depends on an
 * environment variable, which belongs to the whole process and must be unset again.
 */
#include "app/update/feed.hpp"

#include <gtest/gtest.h>

#include "app/json/payloads.hpp"
#include "app/update/pending.hpp"
#include "app/update/signature.hpp"
#include "app/update/source.hpp"
#include "base/process.hpp"
#include "tests/support/portable/signed_sample.hpp"

namespace trevale {
namespace {

TEST(UpdateSource, TheChannelChoosesTheFeedUnlessTheEnvironmentDoes) {
    EXPECT_EQ(normalize_update_channel(" NIGHTLY "), "nightly");
    EXPECT_EQ(normalize_update_channel("nightly-2"), "stable");
    // The channel stands in both the folder and the file name, so both change. An address without
    // that pattern comes back as it was.
    EXPECT_EQ(feed_url_for_channel("https://a/stable/latest-stable.json", "nightly"),
              "https://a/nightly/latest-nightly.json");
    EXPECT_EQ(feed_url_for_channel("https://a/feed.json", "nightly"), "https://a/feed.json");
    // Placeholders are also found when their braces are percent-encoded, and an empty bundle type
    // is written as "unknown".
    EXPECT_EQ(
        expand_feed_url("/{{target}}/%7B%7Barch%7D%7D/{{current_version}}?{{bundle_type}}", "1.3.0", {}),
        "/windows/x86_64/1.3.0?unknown");

    set_environment_variable("TREVALE_UPDATE_FEED_URL", " https://b/stable ");
    EXPECT_EQ(update_feed_url("nightly"), " https://b/stable ");
    // A blank value counts as unset and the channel decides again, while the value before it was
    // used just as written, spaces included.
    set_environment_variable("TREVALE_UPDATE_FEED_URL", "  ");
    EXPECT_TRUE(update_feed_url("nightly").ends_with("/nightly/latest-nightly.json"));
    // Left set, the variable would redirect later tests in the same process.
    set_environment_variable("TREVALE_UPDATE_FEED_URL", std::nullopt);
}

TEST(Url, IsSplitAndEncodedOrRefused) {
    // Blanks around the address go, scheme and host are lowered and the fragment is dropped. The
    // "ç" becomes its two UTF-8 bytes, %C3%A7, and the line break inside the path is encoded, not
    // removed. The %20 already there is not encoded a second time.
    EXPECT_EQ(Url::parse(" HTTPS://Host:8443/a b/ç\r\n?x=%20#top "),
              (Url{"https", "host", 8443, "/a%20b/%C3%A7%0D%0A?x=%20"}));
    // Without a port, http gives 80, and an empty path becomes "/" ahead of the query.
    EXPECT_EQ(Url::parse("http://[::1]?q"), (Url{"http", "[::1]", 80, "/?q"}));
    // Port 65536 is one above the largest that 16 bits can hold.
    for (const char* text :
         {"", "host/a:b", "https:host", "https:///a", "https://a:65536", "https://a@b/", "https://a\\b"}) {
        EXPECT_FALSE(Url::parse(text)) << text;
    }
}

TEST(FeedManifest, PrefersAUsableEntryForTheInstallersKind) {
    // The version is taken from name, without its leading "v". The top-level url is a number, yet
    // it does no harm here because platforms is present.
    const auto manifest = FeedManifest::parse(R"({"name": "v1.4.0+7", "notes": null, "url": 1,
        "pub_date": "2024-02-29T23:59:60.5-03:00", "platforms": {
            "windows-x86_64": {"url": "https://a/any", "signature": "any"},
            "windows-x86_64-nsis": {"url": "https://a/nsis", "signature": "nsis"},
            "windows-x86_64-msi": {"url": "nowhere", "signature": "msi"}}})")
                              .value();
    EXPECT_EQ(manifest.version, "1.4.0+7");
    EXPECT_EQ(manifest.entry_for("nsis")->signature, "nsis");
    // The msi entry exists, but "nowhere" is not a usable address, so the entry for any installer
    // takes its place.
    EXPECT_EQ(manifest.entry_for("msi")->signature, "any");
    EXPECT_EQ(manifest.entry_for(std::nullopt)->signature, "any");
}

TEST(FeedManifest, NamesTheMemberThatIsWrong) {
    // The accepted manifest above is dated 29 February 2024, a leap year; the same day in 2025
    // does not exist. The last case has no platforms, so the manifest itself must carry the
    // signature beside its url.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"platforms": {}})", "`version`"},
        {R"({"version": "1.4", "platforms": {}})", "`version`"},
        {R"({"version": "1.4.0-)" + std::string(100'000, 'a') + R"(", "platforms": {}})", "`version`"},
        {R"({"version": "1.4.0", "notes": 1, "platforms": {}})", "`notes`"},
        {R"({"version": "1.4.0", "pub_date": "2025-01-31", "platforms": {}})", "`pub_date`"},
        {R"({"version": "1.4.0", "pub_date": "2025-02-29T12:00:00Z", "platforms": {}})", "`pub_date`"},
        {R"({"version": "1.4.0", "platforms": []})", "`platforms`"},
        {R"({"version": "1.4.0", "url": "https://a/"})", "`signature`"},
    };
    for (const auto& [document, member] : cases) {
        const auto manifest = FeedManifest::parse(document);
        ASSERT_FALSE(manifest) << document;
        EXPECT_TRUE(manifest.error().contains(member)) << manifest.error();
    }
}

TEST(PendingUpdate, IsKeptPerChannelByItsExactName) {
    PendingUpdateState pending;
    pending.set("stable", "1.3.1");
    EXPECT_EQ(pending.get({}), (UpdatePendingPayload{"1.3.1", "stable"}));
    pending.set("stable", "1.3.2");
    pending.set("nightly", "1.4.0-beta.1");
    EXPECT_EQ(pending.get({}), (UpdatePendingPayload{"1.4.0-beta.1", "nightly"}));
    EXPECT_EQ(pending.get("stable"), (UpdatePendingPayload{"1.3.2", "stable"}));
    // Channel names are compared exactly, so callers have to normalise them first.
    EXPECT_EQ(pending.get("Stable"), std::nullopt);
    pending.clear("nightly");
    // Clearing a channel with nothing pending does nothing, and the other channel keeps its
    // version.
    pending.clear("nightly");
    EXPECT_EQ(pending.get({}), (UpdatePendingPayload{"1.3.2", "stable"}));
}

TEST(PendingUpdate, IsDescribedOnlyWhenTheOfferIsNewer) {
    EXPECT_EQ(describe_available_update("1.3.0", "1.3.1", "stable"),
              "versão 1.3.1 disponível no canal stable (atual 1.3.0)");
    EXPECT_TRUE(describe_available_update("1.3.0", "1.4.0-beta.1", "nightly"));
    // A pre-release comes before its release, so 1.4.0-beta.1 is no update for 1.4.0. Text that is
    // not a version gives no offer, not an error.
    const std::pair<const char*, const char*> not_newer[] = {
        {"1.3.0", "1.3.0"}, {"1.3.0", "1.2.9"}, {"1.4.0", "1.4.0-beta.1"}, {"1.3.0", "mais nova"}};
    for (const auto& [current, latest] : not_newer) {
        EXPECT_EQ(describe_available_update(current, latest, "stable"), std::nullopt) << latest;
    }
}

TEST(Signature, HoldsInBothFormsForTheSignedBytesAndKeyAlone) {
    using namespace test;
    for (const std::string_view signature : {sample_signature, sample_legacy_signature}) {
        EXPECT_TRUE(verify_signature(sample_installer, signature, sample_public_key));
        EXPECT_FALSE(verify_signature("installeR", signature, sample_public_key));
        EXPECT_FALSE(verify_signature(sample_installer, signature.substr(0, 200), sample_public_key));
        // A signature by another key gets its own message, so it can be told apart from one that
        // does not match the bytes.
        EXPECT_EQ(verify_signature(sample_installer, signature, update_public_key()).error(),
                  "a assinatura foi feita com outra chave");
    }
}

}  // namespace
}  // namespace trevale
