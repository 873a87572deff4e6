/*
 * Plays the search for stray webviews against a simulated shell, in which ids can change hands at
 * chosen moments. Each case adds its webviews to the same three processes, runs the cleanup once
 * and compares the report, the ids ended and the ids opened. Creation times decide whether an id
 * still means the same process.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/process.hpp"
#include "tests/support/simulated_shell.hpp"
#include "win32/webview_guard/webview_guard.hpp"

namespace trevale::test {
namespace {

constexpr std::uint32_t explorer = 900;
constexpr std::uint32_t game = 7;

struct Case {
    std::string_view what;
    std::vector<ProcessEntry> webviews;
    // The browser remembered from before, by id and creation time. With {30, 150}, a process 30
    // created at 700 is a different one and is left alone with its child.
    std::optional<ProcessStamp> root;
    // Takes over ids between the listing and the reading of creation times; such a process is not
    // even counted in the report.
    std::vector<ProcessEntry> after_listing;
    // Takes over ids later, before the opening to end them: the process is counted but not ended,
    // hence {1, 0, 0}.
    std::vector<ProcessEntry> before_ending;
    std::vector<std::uint32_t> ended;
    CleanupReport report;
};

// The list is taken at 1000. This program began at 100, beside the game and Explorer.
TEST(StrayWebViews, OnlyOursAreEndedWhileTheyStillHoldTheirIds) {
    const std::uint32_t us = process_id();
    const std::vector<Case> cases{
        {.what = "our children and their descendants",
         .webviews = {{"msedgewebview2.exe", 12, 11, 300},
                      {"msedgewebview2.exe", 11, us, 200},
                      {"MSEdgeWebView2.EXE", 13, 12, 400},
                      {"msedgewebview2.exe", 30, explorer, 150}},
         .ended = {11, 12, 13},
         .report = {3, 3, 0}},
        {.what = "a kept root id now held by another program's browser, with its child",
         .webviews = {{"msedgewebview2.exe", 30, explorer, 700}, {"msedgewebview2.exe", 31, 30, 800}},
         .root = ProcessStamp{30, 150}},
        {.what = "a root that is still our browser, with its child",
         .webviews = {{"msedgewebview2.exe", 30, explorer, 150}, {"msedgewebview2.exe", 31, 30, 160}},
         .root = ProcessStamp{30, 150},
         .ended = {30, 31},
         .report = {2, 2, 0}},
        {.what = "an id that passed to another program's browser before it was opened to be ended",
         .webviews = {{"msedgewebview2.exe", 11, us, 200}},
         .before_ending = {{"msedgewebview2.exe", 11, explorer, 1100}},
         .report = {1, 0, 0}},
        {.what = "an id that passed to another process before its creation time was read",
         .webviews = {{"msedgewebview2.exe", 11, us, 200}},
         .after_listing = {{"notepad.exe", 11, explorer, 1000}}},
    };
    for (const Case& c : cases) {
        // Resets the shared shell, so that nothing opened or ended in one case reaches the next.
        SimulatedShell& shell = simulated_shell() = {};
        shell.processes = {{"explorer.exe", explorer, 4, 10},
                           {"PokeAlliance.exe", game, explorer, 90},
                           {"trevale.exe", us, explorer, 100}};
        shell.processes.insert(shell.processes.end(), c.webviews.begin(), c.webviews.end());
        shell.after_listing = c.after_listing;
        shell.before_ending = c.before_ending;

        EXPECT_EQ(terminate_stray_webview_processes(c.root, 1s), c.report) << c.what;
        // The order counts too: the first case lists 12 before its parent 11, yet expects 11, 12,
        // 13.
        EXPECT_EQ(shell.ended, c.ended) << c.what;
        for (const std::uint32_t other : {game, explorer}) {
            // Stricter than not being ended: these two must not even be opened.
            EXPECT_EQ(std::ranges::count(shell.opened, other), 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace trevale::test
