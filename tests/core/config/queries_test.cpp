/*
 * Checks the questions that the configuration types answer: which key a name or party slot stands
 * for, which support keys a mode sends, whether a point counts as marked, and what a controller
 * input means. Each test builds its settings by hand and compares the answers directly. Most cases
 * sit at a fallback or a boundary, where a missing key, an unknown id or a mode's own setting
 * changes the result.
 */
#include <gtest/gtest.h>

#include "core/config/config.hpp"
#include "tests/core/config/input_literals.hpp"

namespace trevale {
namespace {

using test::chord;

UtilityKeysConfig full_catalog() {
    UtilityKeysConfig keys;
    keys.pokestop_key = chord("F1");
    keys.medicine_key = chord("F2");
    keys.potion_key = chord("F3");
    keys.fulldef_key = chord("F4");
    keys.combo_key = chord("F5");
    return keys;
}

TEST(Catalog, FindsBuiltInActionsInAnyCaseAndCustomOnesInAnyAsciiCase) {
    UtilityKeysConfig keys = full_catalog();
    // The names try three things: surrounding spaces, a clash with a built-in action, and an entry
    // without a key.
    keys.custom_actions = {{" ação ", chord("G")}, {"Buff", chord("H")}, {"Mudo"}};

    EXPECT_EQ(keys.key_for_action(" POÇÃO "), chord("F3"));
    EXPECT_EQ(keys.key_for_action("Full Def"), chord("F4"));
    EXPECT_EQ(keys.key_for_action("change_target"), chord("Tab"));
    // Only the ASCII letters differ in case here, so the custom name matches. In the next check Ç
    // and Ã differ too, and the lookup fails.
    EXPECT_EQ(keys.key_for_action("AçãO"), chord("G"));
    EXPECT_FALSE(keys.knows_action("AÇÃO"));
    EXPECT_FALSE(keys.key_for_action("Buff")) << "the built-in action hides the custom one";
    // Knowing an action does not require a key, so a caller still has to handle an empty result
    // from key_for_action.
    EXPECT_TRUE(keys.knows_action("mudo"));
    for (const auto name : builtin_action_names) EXPECT_TRUE(is_builtin_action_name(name)) << name;
}

TEST(SimpleComboSteps, FollowTheCatalogAndArePlayedOnlyWithAKey) {
    Config config;
    config.utility_keys.combo_key = chord("C");
    config.utility_keys.revive_key = chord("R");
    // Pokestop brings its own key but has none in the catalog, Combo has one only in the catalog,
    // and Livre is unknown there.
    config.normal_combo.immediate_steps = {{"Pokestop", chord("P")}, {"Combo"}, {"Livre", chord("L")}};

    config.sync_combo_step_keys();

    // The sync clears the key of Pokestop, which drops it from the played steps, and leaves Livre
    // its own. The first step kept gets 0 and the next one 50, so a skipped step adds no gap.
    EXPECT_EQ(collect_keyed_combo_actions(config.normal_combo.immediate_steps, 50),
              (std::vector<ComboStep>{{"Combo", 0, chord("C")}, {"Livre", 50, chord("L")}}));
    EXPECT_EQ(config.normal_combo.post_combo_steps,
              (std::vector<ComboAction>{{"Revive", chord("R")}, {"FullDef"}}));
}

TEST(CalibratedPoints, CountOnlyInsideAnExactlyMatchingWindow) {
    constexpr ClientSize size{800, 600};
    // The position of the window does not matter, only its width and height. An unset size matches
    // nothing, not even an empty window.
    EXPECT_TRUE(size.matches_client_rect({5, 5, 800, 600}));
    EXPECT_FALSE(size.matches_client_rect({0, 0, 800, 601}));
    EXPECT_FALSE(ClientSize{}.matches_client_rect({}));

    // Valid coordinates run from 0 to 799 and from 0 to 599. The origin means unmarked, though a
    // single zero coordinate is allowed.
    for (const auto& [point, marked] : {std::pair{Point{799, 599}, true},
                                        {{0, 5}, true},
                                        {{0, 0}, false},
                                        {{800, 5}, false},
                                        {{5, 600}, false},
                                        {{-5, 10}, false}}) {
        // The other point stays valid at (1, 1), so the result depends on the tested point alone,
        // in each of the two positions.
        EXPECT_EQ((GuildDailyConfig{point, {1, 1}, size}.is_calibrated()), marked) << debug_text(point);
        EXPECT_EQ((GuildDailyConfig{{1, 1}, point, size}.is_calibrated()), marked) << debug_text(point);
    }
}

TEST(Rotations, ActiveProfileFallsBackToTheFirst) {
    RotationsConfig rotations;
    EXPECT_EQ(rotations.find_active_profile_222(), nullptr);
    rotations.profiles_222 = {{.id = "a"}, {.id = "b"}, {.id = "b"}};
    // Ids are compared with case. The repeated b resolves to its first entry at index 1, while B
    // and the empty id fall back to index 0.
    for (const auto& [id, index] : {std::pair{"b", 1U}, {"B", 0U}, {"", 0U}}) {
        rotations.active_profile_222 = id;
        EXPECT_EQ(rotations.find_active_profile_222(), &rotations.profiles_222[index]) << id;
    }
}

TEST(Rotations, CallKeysFollowThePartyOrder) {
    const RotationsConfig rotations;
    // Pairs take two keys each, so pair 1, member 0 is index 1 × 2 + 0 = 2 and gets key 3.
    EXPECT_EQ(rotations.pair_call_key(1, 0), chord("3"));
    EXPECT_EQ(rotations.pair_call_key(2, 1), chord("6"));
    EXPECT_EQ(rotations.trio_call_key(1, 1), chord("5"));
    // Six keys hold two trios, so trio index 2 starts again at key 1.
    EXPECT_EQ(rotations.trio_call_key(2, 0), chord("1"));
}

TEST(Rotations, EachModeReadsItsOwnSupportToggles) {
    using enum MacroMode;
    const UtilityKeysConfig keys = full_catalog();
    RotationsConfig rotations;
    rotations.support_222 = {
        .combo_pokestop = false, .switch_call_fulldef = false, .switch_in_potion = false};
    rotations.support_15 = {.combo_medicine = false,
                            .entered_pokestop = false,
                            .part1_fulldef = false,
                            .switch_in_pokestop = false};

    // Simple combo ignores both sets of toggles, so it keeps both keys.
    EXPECT_EQ(rotations.combo_support_keys(SimpleCombo, keys), (SupportKeys{chord("F1"), chord("F2")}));
    EXPECT_EQ(rotations.combo_support_keys(Rotation222, keys), (SupportKeys{std::nullopt, chord("F2")}));
    EXPECT_EQ(rotations.combo_support_keys(Rotation15, keys), (SupportKeys{chord("F1"), std::nullopt}));
    EXPECT_EQ(rotations.switch_in_support_keys(Rotation222, keys), (SupportKeys{chord("F1"), std::nullopt}));
    EXPECT_EQ(rotations.switch_in_support_keys(Rotation15, keys), (SupportKeys{std::nullopt, chord("F3")}));
    EXPECT_EQ(rotations.switch_call_fulldef_key(Rotation222, keys), std::nullopt);
    EXPECT_EQ(rotations.switch_call_fulldef_key(Rotation15, keys), chord("F4"));
    EXPECT_EQ(rotations.part1_support_keys(keys), (SupportKeys{chord("F3"), std::nullopt}));

    EXPECT_EQ(rotations.entered_support_ms(keys, 50, 400), 400U);
    EXPECT_EQ(rotations.entered_support_ms({}, 50, 400), 0U);
    // The gap grows with the number of keys sent: two make 2 × 50 = 100 ms, one makes 50 and none
    // makes 0.
    EXPECT_EQ(rotations.combo_support_gap_ms(SimpleCombo, keys, 50), 100U);
    EXPECT_EQ(rotations.combo_support_gap_ms(Rotation222, keys, 50), 50U);
    EXPECT_EQ(rotations.combo_support_gap_ms(Rotation222, {}, 50), 0U);
}

TEST(Gamepad, EachPhysicalControlIsOneLogicalInput) {
    // Stick directions come in as masks, not from the raw thumb values, so the caller has to work
    // them out first.
    const auto down = [](const GamepadState& pad, DirectionMask left = 0, DirectionMask right = 0) {
        std::string names;
        for (const ControllerButton button : controller_buttons) {
            if (pad.is_button_down(button, left, right)) names.append(name(button)).append(" ");
        }
        return names;
    };
    std::string by_bit;
    for (unsigned bit = 0; bit < 16; ++bit)
        by_bit += down({.buttons = static_cast<std::uint16_t>(1U << bit)});

    // Sixteen bits give fourteen names, so some bits stand for no control.
    EXPECT_EQ(by_bit, "DpadUp DpadDown DpadLeft DpadRight Start Back LS RS LB RB A B X Y ");
    // A trigger counts as pressed above 100, so the left one at exactly 100 is still up.
    EXPECT_EQ(down({.left_trigger = 100, .right_trigger = 101}), "RT ");
    EXPECT_EQ(down({.thumb_lx = 32767}, 0b0101, 0b1000), "LeftStickUp LeftStickLeft RightStickRight ");
}

TEST(Bindings, HeldMovesAddUpAndAModeHidesTheGlobalBinding) {
    BindingsConfig bindings;
    bindings.global_actions[ControllerButton::DpadDown] = controller_action::Move{MoveDirection::Down};
    bindings.mode_actions.rotation_222[ControllerButton::LeftStickUp] = controller_action::Capture{};
    const GamepadState dpad_down{.buttons = button_bit(ControllerButton::DpadDown)};
    constexpr DirectionMask up_left = 0b0101;

    // Down from the bound pad (0b0010) joins Up and Left from the left stick (0b0101) to make
    // 0b0111. The right stick adds nothing.
    EXPECT_EQ(bindings.held_move_directions(MacroMode::SimpleCombo, dpad_down, up_left, 0b1000), 0b0111);
    // The mode uses LeftStickUp for a capture, which removes Up from the movement and leaves Left.
    EXPECT_EQ(bindings.held_move_directions(MacroMode::Rotation222, {}, up_left, 0), 0b0100);
    EXPECT_EQ(bindings.action_for_input(MacroMode::Rotation15, ControllerButton::A), nullptr);
}

}  // namespace
}  // namespace trevale
