/*
 * Checks the rules a configuration has to pass and the exact text of each error. Validation
 * gathers its errors instead of stopping at the first, so the tests compare whole lists, including
 * their order. Most tests place values just inside and just outside a limit in one configuration,
 * and a valid entry shows itself by adding no message. The last test compares the form written for
 * logs instead of the messages for the player.
 */
#include <limits>

#include <gtest/gtest.h>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/config/config.hpp"
#include "tests/core/config/input_literals.hpp"

namespace trevale {
namespace {

using test::chord;
using test::shortcut;
using Texts = std::vector<std::string>;

// An empty result means that the configuration passed.
Texts messages(const Config& config) {
    Texts texts;
    if (const auto verdict = config.validate(); !verdict) {
        for (const ConfigError& error : verdict.error()) texts.push_back(to_string(error));
    }
    return texts;
}

// Checks that both ends of a range pass, and that one step outside either gives exactly one issue.
void expect_range(const char* setting, auto member_of, std::int64_t min, std::int64_t max) {
    for (const std::int64_t value : {min - 1, min, max, max + 1}) {
        // A fresh configuration for every value keeps the count at one error, without leftovers
        // from the previous step.
        Config config;
        auto& member = member_of(config);
        // If the setting is unsigned, a value of -1 wraps to the largest number, which is still
        // out of range and still gives one error.
        member = static_cast<std::remove_reference_t<decltype(member)>>(value);
        EXPECT_EQ(messages(config).size(), value < min || value > max ? 1U : 0U) << setting << " = " << value;
    }
}

TEST(Validation, DefaultsPass) {
    Config config;
    config.rotations.profiles_222.emplace_back();
    config.rotations.profiles_15.emplace_back();
    EXPECT_EQ(messages(config), Texts{});
}

TEST(Validation, RangesIncludeBothEnds) {
    // The lambdas need auto& as their return type. With plain auto they would return a copy, and
    // the range check would change that instead of the configuration.
    expect_range("deadzone", [](Config& c) -> auto& { return c.general.deadzone_move; }, 1000, 30000);
    expect_range("panel x", [](Config& c) -> auto& { return c.general.panel_pos.x; }, -10000, 10000);
    expect_range("panel y", [](Config& c) -> auto& { return c.general.panel_pos.y; }, -10000, 10000);
    expect_range("tile", [](Config& c) -> auto& { return c.calibration.tile_size_px; }, 8, 500);
    expect_range("revive", [](Config& c) -> auto& { return c.normal_combo.revive_after_ms; }, 0, 60000);
    expect_range("lure", [](Config& c) -> auto& { return c.lure.interval_ms; }, 50, 5000);
    expect_range("pause", [](Config& c) -> auto& { return c.lure.pause_after_action_ms; }, 0, 5000);
    expect_range("confirm", [](Config& c) -> auto& { return c.guild_daily.confirm_delay_ms; }, 0, 5000);
    expect_range("sleep", [](Config& c) -> auto& { return c.fine_tuning.sleep_after_combo_ms; }, 0, 15000);
    // The upper end is not a fixed number but adaptive_window_laps, which is 8 by default. A new
    // default there changes this line too.
    expect_range("samples", [](Config& c) -> auto& { return c.fine_tuning.adaptive_min_samples; }, 1, 8);
    expect_range("indicator", [](Config& c) -> auto& { return c.rotations.indicator.size_px; }, 16, 96);
    expect_range("rarity", [](Config& c) -> auto& { return c.rotations.rarities[0].cd_ms; }, 1000, 300000);
}

// Also catches a setting that is added without a rule.
TEST(Validation, EveryFineTuningSettingHasARuleUnderItsOwnName) {
    using Members = boost::describe::describe_members<FineTuningConfig, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([](auto member) {
        Config config;
        auto& setting = config.fine_tuning.*member.pointer;
        // The largest value breaks the upper limit of each setting and nothing else. A low one
        // would not do: adaptive_window_laps = 2 also falls below the default of 3 samples and
        // gives two errors.
        setting = std::numeric_limits<std::remove_reference_t<decltype(setting)>>::max();
        const Texts texts = messages(config);
        // A setting without a rule gives no text and fails here. The assertion leaves only the
        // lambda, so the remaining settings are still checked.
        ASSERT_EQ(texts.size(), 1U) << member.name;
        EXPECT_TRUE(texts[0].contains("'" + std::string(member.name) + "' = " + std::to_string(setting)))
            << texts[0];
    });
}

TEST(Validation, ReportsEveryBrokenRuleInOrder) {
    Config config;
    config.general.deadzone_move = -5;
    // Both coordinates are out of range but share one message.
    config.general.panel_pos = {20000, -20000};
    config.calibration.tile_size_px = 7;
    // W appears three times, and each repeat after the first is reported, which makes two
    // messages.
    config.movement_keys = {KeyCode::W, KeyCode::W, KeyCode::A, KeyCode::W};
    // The main sequence is empty, and the 17 later steps exceed the limit of 16. Their blank names
    // give a single message, not one per step.
    config.normal_combo = {{}, std::vector<ComboAction>(17, {" "}), 60001};
    config.lure.interval_ms = 49;
    // Breaks two rules at once: 2 is below the minimum of 3 laps, and the default of 3 samples is
    // now more than the number of laps.
    config.fine_tuning.adaptive_window_laps = 2;
    config.rotations.indicator.size_px = 97;
    config.rotations.indicator.blue_alert_threshold_ms = 60001;

    EXPECT_EQ(messages(config),
              (Texts{
                  "deadzone inválida (-5): deve estar entre 1000 e 30000",
                  "posição do painel HUD fora da faixa permitida: (20000, -20000)",
                  "tamanho do tile inválido (7 px): deve estar entre 8 e 500 px",
                  "tecla de movimento duplicada: 'W'",
                  "tecla de movimento duplicada: 'W'",
                  "a sequência principal do combo precisa ter pelo menos 1 ação",
                  "muitas ações na sequência (17): máximo permitido é 16",
                  "nome de ação inválido no combo (vazio ou maior que 24 caracteres)",
                  "tempo de pós-combo inválido (60001 ms): máximo permitido é 60000 ms",
                  "parâmetro de Fine Tuning inválido ('lure.interval_ms' = 49): 50..=5000 ms",
                  "parâmetro de Fine Tuning inválido ('adaptive_window_laps' = 2): 3..=30 voltas",
                  "parâmetro de Fine Tuning inválido ('adaptive_min_samples' = 3): 1..=adaptive_window_laps",
                  "configuração de rotação inválida: tamanho do Indicador Circular (97 px) deve estar entre "
                  "16 e 96 px",
                  "parâmetro de Fine Tuning inválido ('rotations.indicator.blue_alert_threshold_ms' = "
                  "60001): 0..=60000 ms",
              }));
}

TEST(Validation, CustomActionNamesCountCharactersAndFoldCase) {
    Config config;
    // The first name passes although each ç takes two bytes in UTF-8, because the limit of 24
    // counts characters and ignores the outer spaces. The 25 letters are one too many. The last
    // name repeats the one before it once accented letters are folded as well, and its braces must
    // reach the message unchanged.
    config.utility_keys.custom_actions = {
        {" çççççççççççççççççççççççç "}, {std::string(25, 'x')}, {"Buff "}, {"ação {x}"}, {" AÇÃO {X}"}};
    EXPECT_EQ(messages(config),
              (Texts{
                  "nome de ação inválido no combo (vazio ou maior que 24 caracteres)",
                  "nome reservado para ação padrão fixa não pode ser usado em ação personalizada: 'Buff'",
                  "ação personalizada duplicada no catálogo: 'AÇÃO {X}'",
              }));
}

TEST(Validation, CompositeActionsNeedTheirOwnIdAndName) {
    Config config;
    // The id 0 is never valid, and the second 1 is taken. The name pocao, without accents, still
    // collides with the built-in action, and RONDA repeats Ronda after trimming and folding.
    config.composite_actions = {
        {0, "pocao", {}, {}}, {1, "Ronda", {}, {}}, {1, " RONDA ", {}, {}}, {2, "", {}, {}}};
    // Adds 13 actions to the 4 above, which makes 17, one more than allowed. Their ids and names
    // are unique, so they cause no other error.
    for (std::uint32_t id = 5; id <= 17; ++id)
        config.composite_actions.push_back({id, std::to_string(id), {}, {}});

    EXPECT_EQ(messages(config),
              (Texts{
                  "muitas ações compostas (17): máximo permitido é 16",
                  "ação composta inválida: identificador de ação composta inválido ou duplicado: 0",
                  "ação composta inválida: nome 'pocao' já existe no catálogo de ações e não pode ser "
                  "repetido em composta",
                  "ação composta inválida: identificador de ação composta inválido ou duplicado: 1",
                  "ação composta inválida: ação composta duplicada: 'RONDA'",
                  "nome de ação inválido no combo (vazio ou maior que 24 caracteres)",
              }));
}

TEST(Validation, CompositeStepsMustBePlayable) {
    using namespace composite_step;
    constexpr auto click = CompositeMouseAction::LeftClick;
    // Good and bad steps alternate around each limit: slot 6 against 7, a wait of 60000 against 0.
    // Buff passes without a key, since validation only asks whether the action exists.
    std::vector<CompositeStep> steps{Catalog{"buff"},
                                     Catalog{"Nada"},
                                     CallPokemon{6},
                                     CallPokemon{7},
                                     Wait{60000},
                                     Wait{0},
                                     Mouse{click, {900, 5}, {}},
                                     Mouse{click, {800, 5}, {800, 600}}};
    // Fills the list with valid key steps up to 17, so only the length rule is broken by them.
    steps.resize(17, Key{chord("K")});
    Config config;
    config.composite_actions = {{1, " R ", {}, steps}};

    const std::string prefix = "ação composta inválida: ação composta 'R' ";
    EXPECT_EQ(messages(config), (Texts{
                                    prefix + "tem 17 passos (máximo 16)",
                                    prefix + "referencia ação inexistente no catálogo: 'Nada'",
                                    prefix + "referencia slot de chamada inválido: 7 (esperado 1..=6)",
                                    prefix + "tem espera inválida (0 ms; permitido 1..=60000 ms)",
                                    prefix + "tem ponto de mouse (800, 5) fora da resolução salva (800×600)",
                                }));
}

TEST(Validation, BindingsMustNameSomethingAndShortcutsDiffer) {
    using namespace controller_action;
    using enum ControllerButton;
    Config config;
    // Mouse4 and x1 are two spellings of XButton1. The composite therefore shares its shortcut
    // with PrimaryAction, which shows that both kinds of shortcut are compared together.
    config.composite_actions = {{4, "Ronda", shortcut("Mouse4"), {}}};
    config.bindings.global_actions = {{Rb, CatalogAction{"Nada"}}, {X, CatalogAction{"Buff"}}};
    // Call slots count from 1 in a binding, so 0 is refused and 1 accepted.
    config.bindings.mode_actions.simple_combo = {{B, CallPokemon{0}}, {A, CallPokemon{1}}};
    // A binding refers to a composite by id. Only 4 exists, so the button with 5 is reported.
    config.bindings.mode_actions.rotation_15 = {{A, Composite{5}}, {B, Composite{4}}};
    config.bindings.hotkeys = {{HotkeySlot::PrimaryAction, shortcut("x1")},
                               {HotkeySlot::Resync, shortcut("Ctrl+x1")}};

    EXPECT_EQ(messages(config),
              (Texts{
                  "botão 'RB' referencia ação inexistente no catálogo: 'Nada'",
                  "botão 'B' referencia slot de chamada Pokémon inválido: 0 (esperado 1..=6)",
                  "botão 'A' referencia ação composta inexistente (id 5)",
                  "atalho 'XButton1' está duplicado em mais de uma ação",
              }));
}

TEST(Validation, RaritiesAndProfiles) {
    Config config;
    // The second rarity breaks two rules, as it repeats the first name and is 1 ms below the
    // minimum. The duplicate message shows the trimmed name, while the cooldown message quotes it
    // with its space.
    config.rotations.rarities = {{"Lendário", 1000}, {" LENDÁRIO", 999}, {"", 1000}};
    // An id of spaces counts as empty.
    config.rotations.profiles_222 = {{.id = " "}};
    config.rotations.profiles_15 = {{.name = ""}, {.name = "Meu"}};
    // The value 2 means the second team, so trio 1 may borrow from it, but trio 2 would borrow
    // from itself. The skill has no key of its own, which is a matter of readiness and gives no
    // error here.
    for (auto& trio : config.rotations.profiles_15[1].trios) trio.guest_skill.emplace().from_team = 2;

    const std::string prefix = "configuração de rotação inválida: ";
    EXPECT_EQ(messages(config),
              (Texts{
                  prefix + "raridade duplicada: 'LENDÁRIO'",
                  prefix + "cooldown da raridade ' LENDÁRIO' (999 ms) deve estar entre 1000 e 300000 ms",
                  prefix + "nome de raridade inválido (vazio ou maior que 24 caracteres)",
                  prefix + "perfil 2-2-2 precisa de id e nome não vazios",
                  prefix + "perfil 1,5 precisa de id e nome não vazios",
                  prefix + "perfil 'Meu' trio 2 possui Skill Emprestada apontando para time inválido",
              }));
}

TEST(Validation, LogFormNamesEachValue) {
    Config config;
    // The assignment gives both directions the same key, so one duplicate is reported.
    config.movement_keys.up = config.movement_keys.down = KeyCode::Digit1;
    config.normal_combo.immediate_steps.clear();
    // The quotes and the line break have to appear escaped in the log form, while the accented
    // letters stay as they are.
    config.bindings.global_actions[ControllerButton::Lb] = controller_action::CatalogAction{"Poção \"2\"\n"};
    config.bindings.hotkeys = {{HotkeySlot::LureToggle, shortcut("Alt+Esc")},
                               {HotkeySlot::Resync, shortcut("Alt+Esc")}};

    // Taking the error requires a failed validation, which the settings above bring about. The
    // text uses type and field names, so renaming one of them changes it.
    EXPECT_EQ(
        debug_text(config.validate().error()),
        "[DuplicateMovementKey { key: Digit1 }, EmptyImmediateCombo, "
        R"(UnknownBoundAction { button: Lb, action_name: "Poção \"2\"\n" }, )"
        "DuplicateHotkey { hotkey: Hotkey { modifiers: Modifiers { ctrl: false, alt: true, shift: false }, "
        "trigger: Key(Escape) } }]");
}

}  // namespace
}  // namespace trevale
