/*
 * Checks how a changed config reaches a running engine, its file and its listeners. Saves come
 * from the settings page, a mode change or a drag on the display, and a later key press shows
 * which config is in force. The cases cover merging with changes made meanwhile, the changes that
 * stop a running combo, and failed saves that must leave memory, disk and display as they were.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup_config.hpp"

#include "core/store/config_store.hpp"
#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

using RuntimeConfig = EngineFixture;

TEST_F(RuntimeConfig, ASavedChangeIsOnDiskAndInForceAtOnce) {
    const auto saved = save([](Config& edited) {
        edited.bindings.hotkeys[HotkeySlot::PrimaryAction] = shortcut("XButton1");
        edited.utility_keys.medicine_key = chord("M");
        edited.fine_tuning.step_gap_ms = 70;
        edited.updates.channel = UpdateChannel::Nightly;
    });
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved->revision, 1U);
    EXPECT_EQ(load_config(paths.config_path).value(), saved->config);
    EXPECT_TRUE(hud().nightly);
    // The caller has the result in hand, so the shell is not told of this save.
    EXPECT_EQ(shell.heard(), "");

    play("F1 @0, XButton1 @100");
    // F1 is no longer a shortcut and reaches the game, and the new step gap of 70 ms puts M at 170
    // and E at 240.
    EXPECT_EQ(game.saw(), "physical F1 @0, Q @100, M @170, E @240");
}

// The combo stops after Q. F1 then reaches the old game as an ordinary key, and at 400 ms it plays
// the combo in the window that matches the new title.
TEST_F(RuntimeConfig, ANewTargetStopsTheComboAndTakesTheShortcutWithIt) {
    play("F1 @0", 30ms);
    ASSERT_TRUE(save([](Config& edited) { edited.target_window.title = "Notas"; }));
    play("F1 @200, focus other @300, F1 @400");
    EXPECT_EQ(game.saw(), "Q @0, physical F1 @200");
    EXPECT_EQ(other.saw(), "Q @400, W @450, E @500");
}

TEST_F(RuntimeConfig, ANewModeStopsTheComboButAnyOtherSaveDoesNot) {
    play("F1 @0", 30ms);
    // This mode is already the active one, so the save does not stop the combo and W still comes
    // at 50 ms. The real change at 60 ms keeps E from coming at 100.
    ASSERT_TRUE(engine().set_active_mode(MacroMode::SimpleCombo));
    run_until(60ms);
    ASSERT_TRUE(engine().set_active_mode(MacroMode::Rotation222));
    run_until(1s);
    EXPECT_EQ(game.saw(), "Q @0, W @50");
    EXPECT_EQ(shell.heard(), "config 1, config 2");
}

// The base shows which fields the page really changed. A field changed on one side takes that
// side's value, so the panel position and the erased GuildDaily survive. Where both sides changed
// one, the page wins: the gap is 70, LureToggle is gone and CycleMode is F8. Rarities are merged
// as one list, so removing the last entry also discards the new cd_ms of the first.
TEST_F(RuntimeConfig, ThePagesEditsAreMergedWithWhatChangedMeanwhile) {
    const Config base = saved_config();
    ASSERT_TRUE(save([](Config& meanwhile) {
        meanwhile.general.panel_pos = {1, 2};
        meanwhile.fine_tuning.step_gap_ms = 60;
        meanwhile.bindings.hotkeys[HotkeySlot::LureToggle] = shortcut("F7");
        meanwhile.bindings.hotkeys.erase(HotkeySlot::GuildDaily);
        meanwhile.bindings.hotkeys.erase(HotkeySlot::CycleMode);
        meanwhile.rotations.rarities.front().cd_ms = 11000;
    }));
    Config edited = base;
    edited.general.deadzone_move = 9000;
    edited.fine_tuning.step_gap_ms = 70;
    edited.bindings.hotkeys.erase(HotkeySlot::LureToggle);
    edited.bindings.hotkeys[HotkeySlot::CycleMode] = shortcut("F8");
    edited.bindings.global_actions[ControllerButton::A] = controller_action::Capture{};
    edited.rotations.rarities.pop_back();

    Config expected = edited;
    expected.general.panel_pos = {1, 2};
    expected.bindings.hotkeys.erase(HotkeySlot::GuildDaily);
    EXPECT_EQ(engine().save_and_apply_config(edited, base).value().config, expected);
    // Without a base nothing can be merged: the page's config is taken whole, which brings back
    // GuildDaily and the old panel position.
    EXPECT_EQ(engine().save_and_apply_config(edited, std::nullopt).value().config, edited);
}

TEST_F(RuntimeConfig, AFailedSaveChangesNothingAndOnlyAGoodOneEndsTheStartupWarning) {
    startup_warning = "arquivo ilegível";
    const Config before = saved_config();

    // Two directions on one key are invalid, so this save fails before the file matters.
    const auto invalid = save([](Config& edited) { edited.movement_keys.up = edited.movement_keys.down; });
    EXPECT_TRUE(invalid.error().starts_with("configuração inválida: ")) << invalid.error();

    std::filesystem::create_directories(paths.config_path / "in the way");
    EXPECT_FALSE(save([](Config& edited) { edited.bindings.hotkeys.clear(); }));
    EXPECT_FALSE(engine().set_active_mode(MacroMode::Rotation15));
    const auto updates = hud_updates();
    send_hud_request(hud_request::Moved{1, 2});
    ASSERT_TRUE(drop_indicator_at({5, 5}));
    EXPECT_EQ(shell.heard(), "");
    // Each is told so: a state equal to the last would not put it back.
    EXPECT_EQ(hud_drags_undone(), 1U);
    EXPECT_EQ(indicator_drags_undone(), 1U);
    EXPECT_EQ(hud_updates(), updates);
    EXPECT_TRUE(log.has("falha ao salvar posição do HUD"));
    EXPECT_TRUE(log.has("falha ao salvar posição do Indicador"));
    EXPECT_EQ(saved_config(), before);
    EXPECT_EQ(hud().notice.value().text, "Config não carregou: usando os padrões");
    // The refused edit had cleared the shortcuts, so a working F1 shows that it never came into
    // force.
    play("F1 @0");
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100");

    std::filesystem::remove_all(paths.config_path);
    // Even a save without edits counts. Being revision 1, it shows that none of the failures used
    // up a number, and it removes the startup notice.
    EXPECT_EQ(save([](Config&) {}).value().revision, 1U);
    EXPECT_FALSE(hud().notice);
}

// The start made a copy of the broken file and said so; the first save has nothing more to keep.
TEST_F(RuntimeConfig, AFileCopiedAsideAtTheStartIsNotCopiedAgainWhenSaved) {
    // A table header without its closing bracket is not valid TOML, so the start cannot read the
    // file.
    ASSERT_TRUE(write_file(paths.config_path, "[general"));
    const auto running = EngineHandle::start(paths, load_startup_config(paths), shell.callbacks()).value();
    ASSERT_TRUE(running->save_and_apply_config(Config{}, std::nullopt));
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.is_regular_file() && entry.path() != paths.config_path) {
            copies.push_back(read_file(entry.path()).value());
        }
    }
    // Comparing the whole list catches a second copy as well as wrong content.
    EXPECT_EQ(copies, std::vector<std::string>{"[general"});
}

}  // namespace
}  // namespace trevale::test
