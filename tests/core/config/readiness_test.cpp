/*
 * Checks when a macro mode counts as ready, which gaps are reported, how the mode cycle moves on,
 * and which settings send a given key. Most readiness tests begin with a configuration that is
 * ready in every mode, break one thing, and compare the issue summaries. The helper that collects
 * those summaries also checks that the ready flag agrees with the list.
 */
#include <gtest/gtest.h>

#include "core/config/config.hpp"
#include "tests/core/config/input_literals.hpp"

namespace trevale {
namespace {

using enum MacroMode;
using test::chord;
using test::shortcut;
using Texts = std::vector<std::string>;

// The expectation inside holds every caller to the same rule: a mode is ready exactly when it has
// no issues.
Texts lacks(const Config& config, MacroMode mode, bool controller_enabled = true) {
    const ModeReadiness readiness = config.mode_readiness(mode, controller_enabled);
    Texts summaries;
    for (const ReadinessIssue& issue : readiness.issues) summaries.push_back(issue.summary);
    EXPECT_EQ(readiness.ready, summaries.empty());
    return summaries;
}

// Holds what the tests need for all modes: a combo key copied into the steps, a shortcut that
// works without a controller, and one default profile per rotation.
Config ready_for_every_mode() {
    Config config;
    config.utility_keys.combo_key = chord("C");
    config.sync_combo_step_keys();
    config.bindings.set_hotkey(HotkeySlot::PrimaryAction, shortcut("F1"));
    config.rotations.profiles_222.emplace_back();
    config.rotations.profiles_15.emplace_back();
    return config;
}

TEST(Readiness, AFreshInstallIsToldEverythingItLacks) {
    EXPECT_EQ(lacks({}, SimpleCombo), (Texts{"Combo sem teclas", "Sem botão/atalho"}));
    EXPECT_EQ(lacks({}, SimpleCombo, false), (Texts{"Combo sem teclas", "Sem atalho mouse/teclado"}));
    EXPECT_EQ(lacks({}, Rotation222),
              (Texts{"2-2-2 não configurado", "Sem tecla de Combo", "Sem botão/atalho"}));
    EXPECT_EQ(lacks({}, Rotation15),
              (Texts{"1,5 não configurado", "Sem tecla de Combo", "Sem botão/atalho"}));
}

TEST(Readiness, WithoutAShortcutAModeNeedsItsOwnButtonAndTheControllerOn) {
    Config config = ready_for_every_mode();
    config.bindings.set_hotkey(HotkeySlot::PrimaryAction, std::nullopt);
    const ControllerBindings triggers{{ControllerButton::A, controller_action::NormalCombo{}},
                                      {ControllerButton::B, controller_action::NextRotationAction{}}};
    // Global bindings do not make a mode ready, even with the right actions on them.
    config.bindings.global_actions = triggers;
    for (const MacroMode mode : enum_values<MacroMode>)
        EXPECT_EQ(lacks(config, mode), Texts{"Sem botão/atalho"});

    config.bindings.mode_actions = {triggers, triggers, triggers};
    for (const MacroMode mode : enum_values<MacroMode>) {
        EXPECT_EQ(lacks(config, mode), Texts{});
        // Switching the controller off makes the same buttons worthless, which leaves the missing
        // trigger as the one issue.
        EXPECT_EQ(lacks(config, mode, false).size(), 1U);
    }
}

TEST(Readiness, AnyGapMakesATeamIncomplete) {
    using Gap = void (*)(Trio15Profile&);
    // Each gap is applied to the second trio of a fresh configuration, so one gap cannot hide
    // another and a check of the first trio alone would fail. The last one adds a borrowed skill
    // with a cooldown but no key.
    for (const Gap gap : std::initializer_list<Gap>{
             [](Trio15Profile& trio) { trio.opener_cd_ms = 0; },
             [](Trio15Profile& trio) { trio.finisher_cd_ms = 0; },
             [](Trio15Profile& trio) { trio.part1_skills.clear(); },
             [](Trio15Profile& trio) { trio.part1_skills[1].cd_ms = 0; },
             [](Trio15Profile& trio) { trio.part2_skills[1].key.reset(); },
             [](Trio15Profile& trio) { trio.guest_skill.emplace().cd_ms = 30000; },
         }) {
        Config config = ready_for_every_mode();
        gap(config.rotations.profiles_15[0].trios[1]);
        EXPECT_EQ(lacks(config, Rotation15), Texts{"1,5 incompleto"});
    }

    Config config = ready_for_every_mode();
    config.rotations.profiles_222[0].pairs[1].tank_cd_ms = 0;
    config.rotations.profiles_222[0].pairs[2].secondary_cd_ms = 0;
    // Two pairs are broken in different fields, yet the profile is reported once.
    EXPECT_EQ(config.mode_readiness(Rotation222, true).issues,
              (std::vector<ReadinessIssue>{
                  {"2-2-2 incompleto", "Perfil 'Padrão 2-2-2' possui dupla com cooldown (ms) zerado."}}));
}

TEST(Readiness, TheModeCycleSkipsWhatIsNotReadyAndNeverStays) {
    Config config = ready_for_every_mode();
    // The shortcut set by the helper keeps the modes ready although the controller is off.
    EXPECT_EQ(config.next_ready_mode(false), Rotation222);
    config.rotations.profiles_222.clear();
    EXPECT_EQ(config.next_ready_mode(false), Rotation15);
    config.general.active_mode = Rotation15;
    // The search wraps round from the last mode to the first.
    EXPECT_EQ(config.next_ready_mode(false), SimpleCombo);
    config.normal_combo = {};
    // Rotation15 is still ready, but it is the active mode, and the cycle gives nothing rather
    // than the mode it started from.
    EXPECT_EQ(config.next_ready_mode(false), std::nullopt);
}

TEST(KeyUses, NameEverySettingThatSendsTheKeyOnce) {
    const KeyChord key = chord("S");
    Config config;
    // S is already the default key for moving down, which explains the first expected label.
    config.utility_keys.potion_key = config.lure.poke_move_key = key;
    config.utility_keys.custom_actions = {{" Minha ", key}};
    // Revive is a catalog action, so the key stored in its step gives no label. Livre exists only
    // as a step and is listed.
    config.normal_combo.post_combo_steps = {{"Revive", key}, {"Livre", key}};
    // Two steps of one composite send the key, but the composite is named once.
    config.composite_actions = {{1, " Ronda ", {}, {composite_step::Key{key}, composite_step::Key{key}}}};
    // Labels count from 1, so indexes 1, 2 and 5 appear as 2, 3 and 6.
    config.capture.special_balls[1] = config.capture.mouse_balls[2] = config.rotations.call_keys[5] = key;
    auto& trios = config.rotations.profiles_15.emplace_back().trios;
    trios[0].guest_skill.emplace().key = trios[1].part2_skills[0].key = key;

    Texts expected{"Movimento (Baixo)",
                   "Poção",
                   "Minha",
                   "Combo Simples (Livre)",
                   "Composta (Ronda)",
                   "Ball 2",
                   "Ball no mouse 3",
                   "Poke Move",
                   "Chamada do slot 6",
                   "skill emprestada (Padrão 1,5)",
                   "skill do 1,5 (Padrão 1,5, time 2)"};
    EXPECT_EQ(config.key_use_labels(shortcut("S")), expected);
    // A shortcut with a modifier does not count as a use of the plain key, and a mouse button
    // matches no key.
    EXPECT_EQ(config.key_use_labels(shortcut("Ctrl+S")), Texts{});
    EXPECT_EQ(config.key_use_labels(shortcut("MButton")), Texts{});

    config.lure.use_left_click = true;
    // Luring with the left click no longer sends the poke move key, so its label has to disappear.
    std::erase(expected, "Poke Move");
    EXPECT_EQ(config.key_use_labels(shortcut("S")), expected);
}

}  // namespace
}  // namespace trevale
