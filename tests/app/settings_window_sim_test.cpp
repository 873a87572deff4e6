/*
 * Follows the settings window from its hidden creation to its reveal, and through the rebuilds
 * after a page fails to load, stops beating or loses its process. Time moves only through
 * advance(), so limits are checked to the millisecond. Each window has a numbered label such as
 * settings-1, and reports from a page count only under the current label. After a failure the
 * window is rebuilt up to twice and then given up until the user opens it again.
 */
#include "app/settings_window/settings_window.hpp"

#include <gtest/gtest.h>

#include "app/application_context.hpp"
#include "app/shell.hpp"
#include "base/process.hpp"
#include "tests/support/portable/log_capture.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "tests/support/simulated_host.hpp"
#include "tests/support/simulated_shell.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale {
namespace {

using test::advance;

constexpr std::uint32_t renderer_exited = 1;
constexpr std::uint32_t gpu_exited = 6;

class SettingsWindow : public testing::Test {
protected:
    SettingsWindow() {
        // The default desktop window is hidden, so the sooner check for a visible but empty window
        // stays out of the way. Tests that need that check replace the handle before they open.
        host.window_handle = desktop.open_window({.visible = false});
        host.start(*shell.application, {.setup = [] {}, .may_exit = [] { return false; }});
    }
    // The host must stop here, while shell still exists: shell is declared after host and is
    // therefore destroyed before it.
    ~SettingsWindow() override { host.stop(); }

    void open() {
        host.on_main_thread([&] { open_settings_window(shell); });
    }
    void draw_page() {
        host.on_main_thread([&] { mark_shown_and_reveal(shell, host.window().options.label); });
    }
    void open_in_front() {
        host.window_handle = desktop.open_window();
        desktop.focus(host.window_handle);
        open();
        draw_page();
    }
    // Time moves before each beat, so the last beat falls exactly at the end and the page's age is
    // then zero if the label is current.
    void beat_for(Duration duration, std::string_view label) {
        for (; duration > 0s; duration -= 500ms) {
            advance(500ms);
            shell.settings_window.record_heartbeat(label);
        }
    }

    // The codes of the records since the last call, without their common prefix.
    std::string events() {
        constexpr std::string_view prefix = "event=SETTINGS_";
        std::string codes;
        for (const std::string& line : log.lines(prefix)) {
            const auto start = line.find(prefix) + prefix.size();
            codes +=
                (codes.empty() ? "" : " ") + line.substr(start, line.find_first_of(" \n", start) - start);
        }
        // This empties the whole capture, so a log.has() check on the same records has to come
        // before the call to events().
        log.clear();
        return codes;
    }

    test::LogCapture log;
    test::SimulatedDesktop desktop;
    test::SimulatedHost host;
    Shell shell{.paths = {.data_dir = "data"},
                .application = host::Application::create(build_application_context({})).value()};
};

// Neither a second open nor a restore may reveal the window before its page draws. Afterwards
// draw_page(), open() and restore each reveal it once, which makes three, all on the same window.
TEST_F(SettingsWindow, IsRevealedOnlyOnceItsPageHasDrawn) {
    host.on_main_thread([&] {
        open_settings_window(shell);
        EXPECT_TRUE(is_settings_window_open(shell));
        open_settings_window(shell);
    });
    host.on_main_thread([&] { restore_settings_window(shell); });
    advance(1900ms);
    EXPECT_EQ(host.window().reveals, 0);

    draw_page();
    advance(100ms);
    EXPECT_TRUE(log.has("generation=1 load_ms=2000"));
    open();
    host.on_main_thread([&] { restore_settings_window(shell); });
    EXPECT_EQ(host.window().reveals, 3);
    EXPECT_EQ(host.windows.size(), 1U);

    host.close_window();
    advance(1min);
    EXPECT_FALSE(is_settings_window_open(shell));
    EXPECT_EQ(events(), "READY");
}

// A load fails at 3000 ms. The first window and its two rebuilds all time out, and the third
// timeout is followed by FAILED. Opening again brings a new window with two fresh rebuilds, and
// the replaced windows must all be closed.
TEST_F(SettingsWindow, APageThatNeverShowsIsRebuiltTwiceAndAgainOnRequest) {
    open();
    advance(2999ms);
    EXPECT_EQ(events(), "");
    advance(1ms);
    EXPECT_TRUE(log.has("tempo de carregamento esgotado"));
    EXPECT_TRUE(is_settings_window_open(shell));
    advance(1min);
    EXPECT_EQ(events(), "TIMEOUT TIMEOUT FAILED");
    EXPECT_EQ(host.window().options.label, "settings-3");

    open();
    advance(1min);
    EXPECT_EQ(events(), "RECREATE TIMEOUT TIMEOUT FAILED");
    EXPECT_EQ(std::ranges::count(host.windows, true, &test::SimulatedWebWindow::open), 1);
}

// A visible window without content is given 1250 ms instead of 3000, and one whose handle has died
// is noticed within 700.
TEST_F(SettingsWindow, AnEmptyOrVanishedWindowFailsSooner) {
    host.window_handle = desktop.open_window();
    open();
    advance(1249ms);
    EXPECT_EQ(events(), "");
    advance(1ms);
    EXPECT_TRUE(log.has("janela visível sem conteúdo"));

    desktop.close_window(host.window_handle);
    advance(700ms);
    EXPECT_TRUE(log.has("janela inválida"));
}

TEST_F(SettingsWindow, AWindowWhoseHandleIsNotKnownYetIsJudgedByTimeAlone) {
    open();
    host.on_main_thread([&] { shell.settings_window.window_handle = WindowId{}; });
    advance(2999ms);
    EXPECT_EQ(events(), "");
    advance(1ms);
    EXPECT_TRUE(log.has("tempo de carregamento esgotado"));
}

// The first window is replaced at 2990, just 10 ms before its limit. That limit then passes, and a
// late draw and a crash of settings-1 arrive. None of them may count against settings-2 or reveal
// it.
TEST_F(SettingsWindow, AReplacedWindowNeitherFailsNorSpeaksForTheNewOne) {
    open();
    advance(2990ms);
    open();
    advance(1s);
    host.on_main_thread([&] {
        mark_shown_and_reveal(shell, "settings-1");
        host.windows[0].process_failed(renderer_exited);
    });
    advance(1s);
    EXPECT_EQ(events(), "RECREATE");
    EXPECT_EQ(shell.settings_window.failures, 0U);
    EXPECT_EQ(host.window().reveals, 0);
}

TEST_F(SettingsWindow, ARebuildEndsTheBrowserOnlyWhileItHoldsItsId) {
    // The simulated web view's browser is 4242, begun at 500, and not our child.
    std::vector<ProcessEntry>& processes = test::simulated_shell().processes;
    processes = {{"msedgewebview2.exe", 4242, 4, 500}};
    open();
    // The id 4242 now belongs to a process begun at 900, not the 500 noted for the first window,
    // so ending it would hit a stranger. 4243 names 4242 as its parent and is ended with it once
    // the second window times out.
    processes = {{"msedgewebview2.exe", 4242, 4, 900}, {"msedgewebview2.exe", 4243, 4242, 950}};
    advance(3s);
    EXPECT_EQ(events(), "TIMEOUT");
    EXPECT_EQ(test::simulated_shell().ended, std::vector<std::uint32_t>{});

    // The next window's browser is the one that holds the id now.
    advance(4s);
    EXPECT_EQ(events(), "TIMEOUT WEBVIEW_TERMINATED");
    EXPECT_EQ(test::simulated_shell().ended, (std::vector<std::uint32_t>{4242, 4243}));
}

// Missing beats are forgiven while the window is minimised or in a modal loop. Beats labelled
// settings-0 do not count, so the page is 5000 ms old when it is judged. Each rebuilt page draws
// and then stays silent for 5500 ms, and the third silence ends in FAILED.
TEST_F(SettingsWindow, TheHeartbeatIsJudgedOnlyInFront) {
    open_in_front();
    beat_for(10s, "settings-1");
    desktop.minimise(host.window_handle);
    advance(1min);
    desktop.focus(host.window_handle);
    beat_for(2s, "settings-1");
    test::simulated_shell().in_modal_loop = true;
    advance(1min);
    test::simulated_shell().in_modal_loop = false;
    beat_for(5s, "settings-0");
    EXPECT_EQ(events(), "READY");

    advance(250ms);
    EXPECT_TRUE(log.has("heartbeat_age_ms=5000"));
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        advance(1s);
        draw_page();
        advance(5500ms);
    }
    EXPECT_EQ(events(), "CRASHED READY CRASHED READY FAILED");

    // The page was only slow, and is kept.
    beat_for(500ms, "settings-3");
    open();
    EXPECT_EQ(events(), "");
}

// Two crashes use up both rebuilds and make three windows. 16 s of beats restore the allowance, so
// two more crashes make five, and only the next one gives up. The other two process failures are
// not fatal and use up nothing.
TEST_F(SettingsWindow, FatalProcessFailuresRebuildTwiceUntilAPageStaysHealthy) {
    const auto crash = [&] {
        host.fail_process(renderer_exited);
        advance(900ms);
        draw_page();
    };
    open_in_front();
    host.fail_process(gpu_exited);
    host.fail_process(std::nullopt);
    EXPECT_TRUE(log.has("kind=other_process_failed fatal=false"));
    crash();
    crash();
    EXPECT_EQ(host.windows.size(), 3U);

    beat_for(16s, "settings-3");
    crash();
    crash();
    EXPECT_FALSE(log.has("SETTINGS_FAILED"));
    crash();
    EXPECT_TRUE(log.has("event=SETTINGS_FAILED generation=5 reason=render_process_exited"));
    EXPECT_EQ(host.windows.size(), 5U);

    // The record's advice works, though the dead page had once been shown.
    advance(1min);
    open();
    advance(1s);
    EXPECT_EQ(host.windows.size(), 6U);
}

// While the phase is Installing, the second open is put off. The first window never draws, so its
// load also runs out within the 10 s, and no new window may be created in its place.
TEST_F(SettingsWindow, WaitsForAnInstallAndLeavesTheGuardFreeAfterAFailure) {
    SettingsWindowState& state = shell.settings_window;
    open();
    ASSERT_TRUE(state.change_phase(SettingsPhase::Idle, SettingsPhase::Installing));
    open();
    advance(10s);
    EXPECT_TRUE(log.has("abertura das Configurações adiada"));
    EXPECT_TRUE(log.has("criação das Configurações adiada"));
    EXPECT_FALSE(is_settings_window_open(shell));

    state.phase = SettingsPhase::Idle;
    host.web_view_installed = false;
    open();
    EXPECT_TRUE(log.has("falha ao criar janela de Configurações sob demanda"));
    EXPECT_FALSE(is_settings_window_open(shell));
    // A failed creation has to hand the phase back as Idle, or every later open would be put off.
    EXPECT_EQ(state.phase, SettingsPhase::Idle);
}

TEST_F(SettingsWindow, DebugVariablesNeedTheOptIn) {
    // Closing the window after each open makes the next call build a new one, so the options read
    // are those of the variables just set. The initial tab and the extra arguments are trimmed,
    // and both are ignored without the opt-in.
    const auto options_with = [&](std::optional<std::string_view> opt_in) {
        set_environment_variable("TREVALE_ALLOW_WEBVIEW_DEBUG", opt_in);
        set_environment_variable("TREVALE_INITIAL_TAB", " geral/hud ");
        set_environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", " --x ");
        open();
        host.close_window();
        const auto& options = host.window().options;
        return std::tuple(options.page, options.browser_arguments, options.developer_tools);
    };
    EXPECT_EQ(options_with("1"),
              std::tuple("index.html#geral/hud", "--disable-gpu --disable-gpu-compositing --x", true));
    EXPECT_EQ(options_with(std::nullopt),
              std::tuple("index.html", "--disable-gpu --disable-gpu-compositing", false));
}

TEST(PagePermissions, ASettingsWindowMayReadButNotChangeItselfOrUpdate) {
    const auto table = build_application_context({}).permissions;
    for (const char* name : {"event|listen", "window|title", "window|internal_toggle_maximize"}) {
        EXPECT_TRUE(table.allows("settings-12", std::string("plugin:") + name)) << name;
    }
    for (const char* name :
         {"window|close", "window|set_size", "webview|set_webview_zoom", "updater|check"}) {
        EXPECT_FALSE(table.allows("settings-12", std::string("plugin:") + name)) << name;
    }
}

}  // namespace
}  // namespace trevale
