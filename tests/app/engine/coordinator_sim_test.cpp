/*
 * Checks how requests from the display, shortcuts and window changes are turned into saves, shell
 * calls and new display states. Requests go in through send_hud_request or a simulated key press,
 * and the outcome is read from hud(), the shell's transcript and the config on disk. Most cases
 * share one fixture engine, while the one about waiting shortcuts starts its own with a slowed
 * shell. The last case calls the label functions directly and needs no engine.
 */
#include "app/engine/input_labels.hpp"
#include "base/parker.hpp"
#include "core/store/config_store.hpp"
#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

using Coordinator = EngineFixture;

TEST_F(Coordinator, TheDisplayFollowsTheGameAndIsNotWokenWithoutAChange) {
    EXPECT_TRUE(hud().focus.is_focused());
    const auto updates = hud_updates();
    // Twelve quiet seconds must bring no update, so a periodic refresh with equal content would
    // fail here.
    run_until(12s);
    EXPECT_EQ(hud_updates(), updates);

    desktop.move_window(game.id, {5, 6, 640, 480});
    desktop.focus(other.id);
    EXPECT_EQ(hud().client_rect, (ClientRect{5, 6, 640, 480}));
    EXPECT_EQ(hud().focus, (FocusState{FocusState::Kind::Background, game.id}));
    desktop.close_window(game.id);
    EXPECT_TRUE(hud().focus.is_missing());
}

TEST_F(Coordinator, SavesWhatIsChangedOnTheDisplayButOnlyWhenItChanged) {
    engine();
    // The panel already stands at this position, so the request leads to no save and no new
    // revision.
    send_hud_request(hud_request::Moved{210, 30});
    EXPECT_EQ(shell.heard(), "");

    send_hud_request(hud_request::Moved{40, 50});
    send_hud_request(hud_request::ToggleExpanded{});
    // Each request is saved on its own, hence two revisions rather than one.
    EXPECT_EQ(shell.heard(), "config 1, config 2");
    EXPECT_EQ(hud().panel_pos, (Point{40, 50}));
    const auto on_disk = load_config(paths.config_path).value();
    EXPECT_EQ(on_disk.general.panel_pos, (Point{40, 50}));
    EXPECT_TRUE(on_disk.general.hud_expanded);
}

TEST_F(Coordinator, SwitchesTheControllerWithoutSavingIt) {
    engine();
    send_hud_request(hud_request::ToggleController{});
    EXPECT_EQ(shell.heard(), "controller on");
    EXPECT_TRUE(hud().controller_enabled);
    // No pad is attached, so switching the controller on brings up this notice, and switching it
    // off below takes it away.
    EXPECT_EQ(hud().notice.value().text, "Controle desconectado");
    EXPECT_FALSE(saved_config().general.use_controller);

    EXPECT_FALSE(engine().toggle_controller_now());
    EXPECT_EQ(shell.heard(), "controller off");
    EXPECT_FALSE(hud().notice);
}

TEST_F(Coordinator, PassesTheDisplaysButtonsOnAndClosesItOnQuit) {
    engine();
    send_hud_request(hud_request::OpenSettings{});
    send_hud_request(hud_request::Quit{});
    EXPECT_EQ(shell.heard(), "open settings, quit HUD");
    EXPECT_FALSE(hud_state());
}

// The first F4 finds no other mode ready and saves nothing. Once profiles_15 has an entry, the
// cycle goes from the simple combo to Rotation15 and back, passing over Rotation222, which has no
// profile. The test's own save is revision 1 and is not announced, so the shell hears of 2 and 3
// only.
TEST_F(Coordinator, CyclesOnlyThroughModesThatAreReady) {
    play("F4 @0");
    EXPECT_EQ(shell.heard(), "");

    ASSERT_TRUE(save([](Config& edited) { edited.rotations.profiles_15.emplace_back(); }));
    desktop.press("F4");
    EXPECT_EQ(saved_config().general.active_mode, MacroMode::Rotation15);
    desktop.press("F4");
    EXPECT_EQ(saved_config().general.active_mode, MacroMode::SimpleCombo);
    EXPECT_EQ(shell.heard(), "config 2, config 3");
}

TEST_F(Coordinator, ReportsACapturedShortcutInsteadOfPlayingIt) {
    for (const auto* pressed : {"Ctrl+Shift+A", "F1", "Esc"}) {
        // A capture takes one shortcut and is then over, so it is begun again for each press.
        engine().hooks().begin_capture();
        desktop.press(pressed);
    }
    EXPECT_EQ(shell.heard(), "captured Ctrl+Shift+A, captured F1, capture cancelled");
    EXPECT_FALSE(log.has("HOTKEY_TRIGGER"));
}

TEST_F(Coordinator, DiscardsAShortcutWhoseWindowWentAwayWhileItWaited) {
    auto slow_shell = shell.callbacks();
    // Keeps the engine busy for 100 ms, so the F1 pressed next has to wait while the game window
    // goes away.
    slow_shell.open_settings_window = [] { sleep_for(100ms); };
    config.sync_combo_step_keys();
    const auto running = EngineHandle::start(paths, {config}, slow_shell).value();

    // With the game reopened there is a target again, but not the one F1 was pressed over, so it
    // is dropped as stale. Without it there is no target at all. Both drops are logged once, and
    // neither sends input.
    for (const bool reopened : {true, false}) {
        send_hud_request(hud_request::OpenSettings{});
        perform("F1");
        perform("close game");
        if (reopened) perform("open game");
        advance(1s);
        EXPECT_EQ(log.lines(reopened ? "stale_focus_token" : "no_input_target").size(), 1U);
    }
    EXPECT_TRUE(desktop.record().empty());
}

TEST(InputLabels, NameTheButtonsInOrderAndElseTheShortcut) {
    auto config = playable_config();
    auto& buttons = config.bindings.mode_actions.rotation_222;
    for (const auto button : {ControllerButton::X, ControllerButton::DpadUp}) {
        buttons[button] = controller_action::NextRotationAction{};
    }
    config.bindings.global_actions[ControllerButton::A] = controller_action::NextRotationAction{};

    // The global A comes first although it was bound last, and X comes before the D-pad: the order
    // is that of the buttons, not of the bindings. Rotation15 has no binding of its own here, so
    // only A is left.
    EXPECT_EQ(next_action_input_label(config, MacroMode::Rotation222, true), "A, X ou D-pad cima");
    EXPECT_EQ(next_action_input_label(config, MacroMode::Rotation15, true), "A");
    EXPECT_EQ(next_action_input_label(config, MacroMode::Rotation222, false), "F1");
    // No button is bound to resync, so the label falls back to the shortcut even with the
    // controller on; a bare Config has none to offer.
    EXPECT_EQ(resync_input_label(config, MacroMode::Rotation222, true), "F5");
    EXPECT_EQ(resync_input_label(Config{}, MacroMode::Rotation222, true), std::nullopt);
}

}  // namespace
}  // namespace trevale::test
