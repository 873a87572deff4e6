/*
 * These tests start the whole program inside a simulated host and look at what a player would see:
 * open windows, the tray menu and the exit code. A StartupConfig goes into RunningShell, the test
 * then acts through the host or the desktop, and a virtual clock moves pending work along.
 */
#include "app/setup.hpp"

#include <gtest/gtest.h>

#include "tests/support/running_shell.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale {
namespace {

StartupConfig with_game() {
    StartupConfig startup;
    startup.config.target_window.title = "PokeAlliance";
    return startup;
}

TEST(Setup, OpensTheSettingsOnlyWithoutAGameOrWithAWarning) {
    StartupConfig warned = with_game();
    warned.startup_warning = "aviso";
    EXPECT_EQ(test::RunningShell().host.windows.size(), 1U);
    EXPECT_EQ(test::RunningShell(warned).host.windows.size(), 1U);
    EXPECT_EQ(test::RunningShell(with_game()).host.windows.size(), 0U);
}

TEST(Setup, TheTrayLabelNamesWhatTheItemWillDo) {
    StartupConfig startup = with_game();
    startup.config.general.use_controller = false;
    test::RunningShell program(startup);
    // Holds a reference into the menu, not a copy, so each comparison reads the text as it stands
    // after the latest toggle.
    const std::string& label = program.host.tray->menu[1].text;

    EXPECT_EQ(label, "Ligar Controle");
    program.host.choose_tray_item(label);
    EXPECT_EQ(label, "Desligar Controle");
    program.shell.engine->toggle_controller_now();
    test::settle();
    EXPECT_EQ(label, "Ligar Controle");
}

TEST(Setup, ClosingTheSettingsEndsACaptureButNotTheProgram) {
    test::RunningShell program;
    program.host.invoke("start_hotkey_capture");
    program.host.close_window();
    EXPECT_TRUE(program.desktop.press("K"));
    EXPECT_FALSE(program.host.exit_code);

    program.host.choose_tray_item("Sair");
    // Quitting is given a virtual second to finish before the exit code is read.
    test::advance(1s);
    EXPECT_EQ(program.host.exit_code, 0);
}

}  // namespace
}  // namespace trevale
