/*
 * These tests follow an update through the whole program: the check, the download, the question to
 * the player and the start of the installer. The fixture fills a simulated server and a
 * StartupConfig, a test adjusts them, and launch builds the program from them. Time is virtual, so
 * the durations passed to advance decide which step the program has reached. A run ends either
 * with the installer started and exit code 0, or in the state that expect_left_pending describes.
 */
#include <gtest/gtest.h>

#include "app/json/payloads.hpp"
#include "base/process.hpp"
#include "tests/support/portable/log_capture.hpp"
#include "tests/support/portable/signed_sample.hpp"
#include "tests/support/running_shell.hpp"
#include "tests/support/simulated_shell.hpp"
#include "tests/support/simulated_updates.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale {
namespace {

using test::advance;

class Updates : public testing::Test {
protected:
    Updates() {
        set_environment_variable("TREVALE_UPDATE_FEED_URL", "https://server/feed");
        set_environment_variable("TREVALE_UPDATE_PUBKEY", test::sample_public_key);
        // The simulated server outlives each test, so requests, started installers and faults from
        // the one before are wiped here.
        world = {};
        world.served["/feed"].body =
            R"({"version": "99.0.0", "url": "https://server/setup", "signature": ")" +
            std::string(test::sample_signature) + "\"}";
        // With one second per byte, the installer's nine bytes take the 9 s that the tests count
        // on.
        world.served["/setup"] = {.body = std::string(test::sample_installer), .pause_per_byte = 1s};
        startup.config.target_window.title = "PokeAlliance";
        startup.config.updates.auto_install_on_startup = true;
    }

    // The body runs while the members still exist, so the program is there until the check has run
    // out. The variables are unset only after that.
    ~Updates() override {
        // The check and its transfers are not joined.
        advance(2min);
        set_environment_variable("TREVALE_UPDATE_FEED_URL", std::nullopt);
        set_environment_variable("TREVALE_UPDATE_PUBKEY", std::nullopt);
    }

    // The check begins 5 s later, and its download takes 9 s.
    void launch() {
        program.emplace(startup);
        // Yes is the answer unless a test changes it, which it must do after launch, or this line
        // would overwrite it.
        test::simulated_shell().answers_yes = true;
    }

    void launch_with_page() {
        // With the automatic check off, requests come only from the commands that the page sends.
        startup.config.updates.auto_check_enabled = false;
        launch();
        open_settings();
        program->host.invoke("show_settings_window");
    }

    void open_settings() { program->host.choose_tray_item("Configurações"); }

    void keep_page_alive(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            program->host.invoke("settings_heartbeat");
            advance(1s);
        }
    }

    bool page_got(std::string_view text) {
        return std::ranges::any_of(program->host.window().received,
                                   [text](const std::string& message) { return message.contains(text); });
    }

    // Describes every ending without an installation: the reason is logged, the version is still
    // on offer, the settings are free to open again, and the program runs on with no installer
    // started.
    void expect_left_pending(std::string_view record) {
        EXPECT_TRUE(log.has(record)) << record;
        EXPECT_EQ(program->shell.pending_updates.get({}), (UpdatePendingPayload{"99.0.0", "stable"}));
        EXPECT_EQ(program->shell.settings_window.phase, SettingsPhase::Idle);
        EXPECT_TRUE(world.started.empty());
        EXPECT_FALSE(program->host.exit_code);
    }

    test::SimulatedUpdates& world = test::simulated_updates();
    test::LogCapture log;
    StartupConfig startup;
    std::optional<test::RunningShell> program;
};

TEST_F(Updates, NothingIsAskedOfTheServerWhenTheCheckIsOff) {
    startup.config.updates.auto_check_enabled = false;
    launch();
    advance(1min);
    EXPECT_TRUE(world.requested.empty());
}

TEST_F(Updates, WithoutTheOptInAnUpdateIsOnlyAnnounced) {
    startup.config.updates.auto_install_on_startup = false;
    launch();
    // One millisecond before the check is due at 5 s.
    advance(4999ms);
    EXPECT_TRUE(world.requested.empty());
    // This leaves ample time for the 9 s download, so a request list with only the feed shows that
    // none was begun.
    advance(20s);
    EXPECT_EQ(world.requested, std::vector<std::string>{"/feed"});
    expect_left_pending("aguardando ação do usuário");
}

TEST_F(Updates, ASlowDownloadIsInstalledAfterAYes) {
    // Just under the 30 s of silence that end a download. The whole takes 9 * 29 = 261 s, so it is
    // the gap between bytes that is limited and not the total.
    world.served["/setup"].pause_per_byte = 29s;
    launch();
    advance(5s + 9 * 29s + 1s);
    EXPECT_EQ(world.started, std::vector{std::string(test::sample_installer)});
    EXPECT_EQ(program->host.exit_code, 0);
}

TEST_F(Updates, AStalledDownloadGivesTheSettingsBack) {
    world.served["/setup"].pause_per_byte = 1min;
    launch();
    // The download starts at 5 s and is given up after 30 s without data, at 35 s. At 34 s it
    // still holds the settings closed, and 2 s later they are free.
    advance(34s);
    open_settings();
    EXPECT_TRUE(program->host.windows.empty());
    advance(2s);
    expect_left_pending("30 s sem enviar dados");
    open_settings();
    EXPECT_EQ(program->host.windows.size(), 1U);
}

TEST_F(Updates, NoQuestionCoversAGameThatTookTheFocusDuringTheDownload) {
    launch();
    // In the middle of the download, which runs from 5 s to 14 s, so the game has the focus when
    // the question would come up.
    advance(6s);
    program->desktop.focus(program->desktop.open_window());
    advance(20s);
    EXPECT_TRUE(test::simulated_shell().shown.empty());
    expect_left_pending("sem popup");
}

TEST_F(Updates, ANoLeavesTheUpdatePending) {
    launch();
    test::simulated_shell().answers_yes = false;
    advance(20s);
    expect_left_pending("update adiado pelo usuário");
}

TEST_F(Updates, SettingsOpenedUnderTheQuestionOverrideTheYes) {
    launch();
    test::simulated_shell().answers_after = 1s;
    // The question appears at 14 s and is answered at 15 s. Opening the settings at 14.5 s falls
    // between the two.
    advance(14500ms);
    open_settings();
    advance(1s);
    expect_left_pending("update adiado pelo usuário");
}

TEST_F(Updates, AFailureBeforeTheHandOverLeavesTheEngineRunning) {
    world.disk_is_full = true;
    launch();
    advance(20s);
    expect_left_pending("instalador não iniciou");
    // The installer could not be written to disk, and that step comes before the engine is
    // stopped, so the player can go on as before.
    EXPECT_FALSE(log.has("o motor já foi encerrado"));
    EXPECT_FALSE(program->shell.engine->state().shutting_down);
}

TEST_F(Updates, ARefusedInstallerLeavesAWayToQuit) {
    world.shell_refuses = true;
    launch();
    advance(20s);
    // Here the failure comes after the engine was stopped, so quitting from the tray has to work
    // without it.
    expect_left_pending("o motor já foi encerrado");
    program->host.choose_tray_item("Sair");
    EXPECT_EQ(program->host.exit_code, 0);
}

TEST_F(Updates, EachChannelStaysPendingThroughAFailedCheck) {
    launch_with_page();
    auto& host = program->host;
    host.invoke("check_for_updates");
    // The channel is trimmed and lowered, so this is pending as "nightly" beside the stable
    // version from the call before.
    host.invoke("check_for_updates", R"({"channel": " Nightly "})");
    EXPECT_TRUE(host.invoke("pending_update").contains("nightly"));

    world.served["/feed"].status = 500;
    EXPECT_TRUE(
        host.invoke("check_for_updates").contains(R"("detail":"o servidor respondeu com o status 500")"));
    // Status 204 means that there is nothing newer, which clears nightly alone. Stable is still
    // pending, since its failed check with status 500 did not clear it.
    world.served["/feed"].status = 204;
    host.invoke("check_for_updates", R"({"channel": "nightly"})");
    expect_left_pending("app atualizado (canal nightly)");
}

TEST_F(Updates, ThePageCannotInstallTwiceOrDuringASession) {
    launch_with_page();
    auto& host = program->host;
    program->desktop.focus(program->desktop.open_window());
    // An empty reply means that the installation was accepted; it goes on in the background while
    // the next call is refused.
    EXPECT_EQ(host.invoke("install_update_now"), "");
    EXPECT_TRUE(host.invoke("install_update_now").contains("Outra atualização já está em andamento."));
    EXPECT_EQ(program->shell.settings_window.phase, SettingsPhase::Installing);

    ASSERT_TRUE(program->shell.engine->start_calibration(CalibrationKind::ScreenAndTile));
    // Ten seconds outlast the 9 s download, so the installation reaches the point where the
    // session started meanwhile stops it.
    keep_page_alive(10);
    EXPECT_TRUE(page_got("Sessão ativa"));
    // Cleared so that the check below sees only the second attempt, which must be refused before
    // anything is requested.
    world.requested.clear();
    EXPECT_TRUE(host.invoke("install_update_now").contains("Sessão ativa"));
    EXPECT_TRUE(world.requested.empty());
    EXPECT_TRUE(world.started.empty());
}

}  // namespace
}  // namespace trevale
