/*
 * Checks the rules by which the shell code accepts names, addresses, environment variables and
 * processes. Most are tables of one input and its verdict, with the near misses beside the
 * accepted form. The process test builds a small process tree by hand and asks which web views
 * descend from this program.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/process.hpp"
#include "win32/instance.hpp"
#include "win32/shell.hpp"
#include "win32/webview_guard/processes.hpp"

namespace trevale::test {
namespace {

TEST(ExitEventName, IsATestRunsOrTheDefaultMutexsOwn) {
    const auto smoke = [](const std::string& token) { return "Local\\TrevaleSmoke_" + token + "-Exit"; };
    // A token has 1 to 64 characters from letters, digits, underscore and hyphen. The name built
    // from the mutex passed in is refused, and so is the default mutex's own when another mutex is
    // in use.
    const std::vector<std::pair<std::string, bool>> cases{
        {smoke("ab-12_Z"), true},
        {smoke(std::string(64, 'a')), true},
        {smoke(std::string(65, 'a')), false},
        {smoke(""), false},
        {smoke("a.b"), false},
        {"Local\\Mine-Exit", false},
        {"Local\\TrevaleMacro_Instance-Exit", false},
    };
    for (const auto& [name, allowed] : cases) {
        EXPECT_EQ(is_allowed_exit_event_name(name, "Local\\Mine"), allowed) << name;
    }
    EXPECT_TRUE(is_allowed_exit_event_name("Local\\TrevaleMacro_Instance-Exit", default_instance_mutex_name));
}

TEST(ExternalUrl, IsRefusedUnlessItIsAPlainWebAddress) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {" \t", "URL vazia"},
        {"https://a\nb", "URL com controle"},
        {"calc.exe", "esquema fora de http(s)"},
        {"file:///C:/https://", "esquema fora de http(s)"},
    };
    for (const auto& [url, reason] : cases) {
        EXPECT_TRUE(to_string(open_external_url(url).error()).ends_with(reason)) << url;
    }
}

TEST(WebViewDebugging, NeedsExactlyOne) {
    for (const std::string_view value : {"1", "1 ", "true"}) {
        set_environment_variable("TREVALE_ALLOW_WEBVIEW_DEBUG", value);
        // Both variables are set again in each round, because a refusal removes them.
        set_environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--remote-debugging-port=1");
        set_environment_variable("TREVALE_INITIAL_TAB", "geral");
        const bool allowed = value == "1";
        EXPECT_EQ(guard_webview_debug_env(), allowed);
        EXPECT_EQ(environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS").has_value(), allowed);
        EXPECT_EQ(environment_variable("TREVALE_INITIAL_TAB").has_value(), allowed);
    }
    set_environment_variable("TREVALE_ALLOW_WEBVIEW_DEBUG", std::nullopt);
}

TEST(StrayWebViews, AreOnlyThoseOfThisProgram) {
    // This program is 1, begun at 100. A parent id outlives its process and may pass to a later one.
    const std::vector<ProcessEntry> processes{
        {"trevale.exe", 1, 900, 100},
        {"msedgewebview2.exe", 12, 11, 300},  // our child's child, listed before its parent
        {"MSEdgeWebView2.exe", 11, 1, 200},   // our child
        {"msedgewebview2.exe", 13, 11, 150},  // older than 11: its parent ended, and 11 took the id
        {"msedgewebview2.exe", 14, 11, {}},   // could not be opened
        {"msedgewebview2.exe", 15, 11, 200},  // begun in its parent's clock tick
        {"installer.exe", 20, 1, 150},        // not a web view
        {"msedgewebview2.exe", 21, 20, 160},  // reached through another name
        {"msedgewebview2.exe", 30, 2, 50},    // another program's
        {"msedgewebview2.exe", 31, 30, 60},   // and its child
        {"msedgewebview2.exe", 40, 1,
         40},  // another program's, begun before this program took its parent's id
        {"msedgewebview2.exe", 41, 40, 500},  // and its child
    };
    using Pids = std::vector<std::uint32_t>;
    const auto selected = [&processes](std::uint32_t own_pid, std::optional<ProcessStamp> root) {
        Pids pids;
        for (const ProcessStamp& stamp : select_stray_webview_processes(processes, own_pid, root)) {
            // The time goes along with the id so that a stamp still names the right process if its
            // id is used again.
            EXPECT_EQ(stamp.created, std::ranges::find(processes, stamp.pid, &ProcessEntry::pid)->created);
            pids.push_back(stamp.pid);
        }
        return pids;
    };
    // A child counts if it began no earlier than its parent: 15 ties with 11 at 200 and is taken,
    // while 13 at 150 is not. Process 12 comes last because it is listed before its parent, which
    // must be selected first.
    EXPECT_EQ(selected(1, std::nullopt), (Pids{11, 15, 12}));
    // The root adds a second starting point, and its child 31 comes with it.
    EXPECT_EQ(selected(1, ProcessStamp{30, 50}), (Pids{11, 15, 30, 31, 12}));
    // A creation time that could not be read does not match a stamp of 0, so 14 is not taken even
    // as the root.
    EXPECT_EQ(selected(1, ProcessStamp{14, 0}), (Pids{11, 15, 12}));
    // The id and time match, but the image is no web view, so neither 20 nor its child 21 is
    // taken.
    EXPECT_EQ(selected(99, ProcessStamp{20, 150}), Pids{});
}

TEST(StrayWebViews, AreKnownByTheirImage) {
    EXPECT_TRUE(is_webview_image("msedgewebview2.exe"));
    EXPECT_TRUE(is_webview_image("C:\\Program Files\\EdgeWebView\\MSEdgeWebView2.EXE"));
    EXPECT_TRUE(is_webview_image("/opt/runtime/msedgewebview2.exe"));
    // Only the last part of the path counts, with either slash as separator, and it must match as
    // a whole, whatever its case.
    EXPECT_FALSE(is_webview_image("C:\\msedgewebview2.exe\\trevale.exe"));
    EXPECT_FALSE(is_webview_image("msedgewebview2.exe.bak"));
    EXPECT_FALSE(is_webview_image(""));
}

}  // namespace
}  // namespace trevale::test
