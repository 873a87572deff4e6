/*
 * Checks the translation between TOML text and Config, without touching the disk. Reading fills
 * gaps with defaults, moves earlier keys to their present places, leaves out what a newer version
 * wrote and lists it in `trims`, and turns a value it cannot read into a message with key and
 * line. Writing is checked against the default file and by reading the result back, both from a
 * fresh text and from one carried over from the previous configuration.
 */
#include "core/store/config_toml.hpp"

#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/core/store/default_file.hpp"
#include "tests/support/portable/random_config.hpp"

namespace trevale {
namespace {

// A text that fails to parse is recorded as a failure with its message, and the test goes on with
// a default configuration. EXPECT is used because ASSERT cannot return from a function that has a
// result.
LoadedConfig loaded(std::string_view text) {
    auto result = parse_config_text(text);
    EXPECT_TRUE(result) << result.error();
    return result.value_or(LoadedConfig{});
}

TEST(ConfigToml, WritesTheDefaultFile) {
    // The comparison is exact, so a changed default, a new setting or another order of the tables
    // also needs a change in default_file.hpp.
    EXPECT_EQ(to_toml_string({}).value(), test::default_file);
}

TEST(ConfigToml, RandomConfigurationsSurviveAWriteAndASaveOverOneAnother) {
    std::string previous;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        test::RandomConfig random(seed);
        // Ten of the forty seeds (0, 4, up to 36) take a configuration from valid(), the other
        // thirty from any().
        const auto config = seed % 4 == 0 ? random.valid() : random.any();
        EXPECT_EQ(loaded(to_toml_string(config).value()).config, config) << seed;
        // Each configuration is saved over the text of the one before, starting from an empty
        // text. A binding or list entry left behind by the earlier one would be read back and
        // break the equality below.
        previous = carry_over_unknown_items(previous, config).value();
        EXPECT_EQ(loaded(previous).config, config) << seed;
    }
}

TEST(ConfigToml, RefusesToWriteWhatWouldNotReadBack) {
    Config config;
    // A lone 0xFF byte is not UTF-8, which TOML text has to be.
    config.target_window.title = "\xFF";
    EXPECT_FALSE(to_toml_string(config));
    // TOML integers are signed 64-bit numbers here, so 2^64 - 1 does not fit. The title is still
    // unreadable at this point, yet the error is about the number: it is found first.
    config.lure.interval_ms = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(to_toml_string(config).error(), "out-of-range value for u64 type");
}

TEST(ConfigToml, CompletesWhatIsMissingFromEachRecordsOwnDefault) {
    // Odd but readable input. Keys are case-sensitive, so "General" is just an unknown table. A
    // blank key means no key, and the fourth ball is dropped unread, or its text would be refused.
    // A hotkey that is not a string is skipped, as is a field that the action does not have, here
    // the slot of 300.
    const auto config = loaded(R"(
        General.hud_expanded = true
        general = { panel_pos = [5, 6], active_mode = { rotation_15 = {} }, future = 1979-05-27 }
        calibration.client_size = [640]
        utility_keys.change_target_key = " "
        capture.special_balls = ["f1", " ", "F3", "no key at all"]
        rotations.profiles_222 = [{ id = "x" }, { pairs = [{}, {}, {}] }]
        bindings.hotkeys = { capture = 5, resync = "Mouse4" }
        bindings.global_actions = { l3 = { kind = "capture", slot = 300 } })")
                            .config;

    Config expected;
    expected.general.panel_pos = {5, 6};
    expected.general.active_mode = MacroMode::Rotation15;
    // A size may leave out its second element and take 0 for it, whereas a Point with one element
    // is refused.
    expected.calibration.client_size = {640, 0};
    expected.utility_keys.change_target_key.reset();
    expected.capture.special_balls = {KeyChord::bare(KeyCode::F1), std::nullopt, KeyChord::bare(KeyCode::F3)};
    expected.rotations.profiles_222.resize(2);
    expected.rotations.profiles_222[0].id = "x";
    // An empty pair in the file takes the default of Pair222Profile itself, not what a default
    // profile holds at that position.
    expected.rotations.profiles_222[1].pairs.fill(Pair222Profile{});
    expected.bindings.hotkeys = {{HotkeySlot::Resync, {{}, HotkeyMouseButton::XButton1}}};
    expected.bindings.global_actions = {{ControllerButton::Ls, controller_action::Capture{}}};
    EXPECT_EQ(to_toml_string(config), to_toml_string(expected));
}

TEST(ConfigToml, NamesTheReasonAndTheKeyOfAValueItCannotRead) {
    // `deeper_keys` is what has to be added to `key` when the fault lies inside the value. With
    // "rotations.profiles_222" and ".pairs" the message names `rotations.profiles_222.pairs`;
    // positions in lists are left out. Most cases leave it empty.
    struct Case {
        std::string_view key, value, message, deeper_keys;
    };
    // Numbers are not converted to fit: 40000 is over the 32767 of an i16, and 2.0 is refused
    // although it is whole. The length rules differ by type: a Point of three elements is too
    // long, while call_keys must have exactly six.
    const Case cases[] = {
        {"general", "5", "invalid type: integer `5`, expected struct GeneralConfig"},
        {"general.hud_expanded", "'sim'", "invalid type: string \"sim\", expected a boolean"},
        {"general.deadzone_move", "40000", "invalid value: integer `40000`, expected i16"},
        {"general.deadzone_move", "2.0", "invalid type: floating point `2.0`, expected i16"},
        {"lure.interval_ms", "-1", "invalid value: integer `-1`, expected u64"},
        {"general.panel_pos", "{ x = 1 }", "missing field `y`"},
        {"general.panel_pos", "[210]", "invalid length 1, expected struct Point with 2 elements"},
        {"general.panel_pos", "[1, 2, 3]", "invalid length 3, expected fewer elements in array"},
        {"general.active_mode", "2", "invalid type: unit variant, expected string only"},
        {"general.active_mode", "{}", "wanted exactly 1 element, found 0 elements"},
        {"general.active_mode", "{ a = {}, b = {} }", "wanted exactly 1 element, more than 1 element"},
        {"general.active_mode", "{ rotation_15 = 1.5 }", "expected table, found float"},
        {"general.active_mode", "{ Rotation15 = [] }",
         "unknown variant `Rotation15`, expected one of `simple_combo`, `rotation_222` or `rotation_15`"},
        {"updates.channel", "'beta'", "unknown variant `beta`, expected `stable` or `nightly`"},
        {"movement_keys.up", "'Ctrl+W'", "tecla desconhecida: 'Ctrl+W'"},
        {"rotations.call_keys", "['1', '2']", "invalid length 2, expected an array of length 6"},
        {"rotations.rarities", "{}", "invalid type: map, expected a sequence"},
        {"rotations.profiles_222", "[{ pairs = [{}, {}, {}, {}] }]",
         "invalid length 4, expected fewer elements in array", ".pairs"},
        {"bindings.hotkeys", "[]", "invalid type: sequence, expected a map"},
        {"bindings.hotkeys.resync", "''", "atalho inválido: ''"},
        {"bindings.global_actions.A", "{ kind = 'call_pokemon' }", "missing field `slot`"},
        {"composite_actions", "[{ name = 'a' }]", "missing field `id`"},
        {"composite_actions", "[[1, 'a', '', [{ ms = 1 }]]]", "missing field `kind`"},
        {"composite_actions", "[{ steps = [{ kind = true }] }]",
         "invalid type: boolean `true`, expected variant identifier", ".steps.kind"},
        {"composite_actions", "[{ steps = [['wait', 1]] }]",
         "invalid type: sequence, expected internally tagged enum CompositeStep", ".steps"},
    };
    for (const auto& [key, value, message, deeper_keys] : cases) {
        const auto result = parse_config_text(fmt::format("{} = {}", key, value));
        ASSERT_FALSE(result) << message;
        const auto path = fmt::format("{}{}", key, deeper_keys);
        EXPECT_EQ(result.error(), fmt::format("{} for `{}` at line 1\nin `{}`", message, path, path));
    }
}

// The start shows the first line alone, which must lead the player to the value however deep it lies.
TEST(ConfigToml, PointsOutTheKeyAndTheLineOfAValueItCannotRead) {
    struct Case {
        std::string_view text, first_line;
    };
    const Case cases[] = {
        {"[fine_tuning]\nkey_hold_ms = 30\nstep_gap_ms = \"rápido\"\n",
         "invalid type: string \"rápido\", expected u64 for `fine_tuning.step_gap_ms` at line 3"},
        {"[general]\n\npanel_pos = { x = 1 }", "missing field `y` for `general.panel_pos` at line 3"},
        {R"([normal_combo]
immediate_steps = [
    { name = "Combo" },
    { name = "Revive", key = 5 },
])",
         "invalid type: integer `5`, expected a string for `normal_combo.immediate_steps.key` at line 4"},
        {"[rotations]\ncall_keys = [\n    \"1\",\n    \"Ctrl+\",\n]",
         "tecla desconhecida: 'Ctrl+' for `rotations.call_keys` at line 4"},
        {R"([[rotations.profiles_222]]
id = "a"

[[rotations.profiles_222]]
id = "b"

[[rotations.profiles_222.pairs]]

[[rotations.profiles_222.pairs]]
secondary_cd_ms = -5)",
         "invalid value: integer `-5`, expected u64 for `rotations.profiles_222.pairs.secondary_cd_ms` at "
         "line 10"},
        // The step that a newer version wrote is left out before the others are read.
        {R"([[composite_actions]]
id = 1
name = "a"

[[composite_actions.steps]]
kind = "teleport"

[[composite_actions.steps]]
kind = "wait")",
         "missing field `ms` for `composite_actions.steps` at line 8"},
        {"[bindings.global_actions.A]\nkind = \"call_pokemon\"\nslot = true",
         "invalid type: boolean `true`, expected u8 for `bindings.global_actions.A.slot` at line 3"},
        // An earlier version's key is read at its present place, but its line is still the file's.
        {"[normal_combo]\nrevive_after_ms = 0\nstep_delay_ms = -1",
         "invalid value: integer `-1`, expected u64 for `fine_tuning.step_gap_ms` at line 3"},
        // Two earlier keys make one: the line is that of the value that won, the tank's when they are equal.
        {"[fine_tuning]\nexit_latency_tank_ms = -7\nexit_latency_secondary_ms = -5",
         "invalid value: integer `-5`, expected u64 for `fine_tuning.exit_latency_ms` at line 3"},
        {"[fine_tuning]\nexit_latency_tank_ms = -5\nexit_latency_secondary_ms = -7",
         "invalid value: integer `-5`, expected u64 for `fine_tuning.exit_latency_ms` at line 2"},
        {"[fine_tuning]\nexit_latency_secondary_ms = -5\n\nexit_latency_tank_ms = -5",
         "invalid value: integer `-5`, expected u64 for `fine_tuning.exit_latency_ms` at line 4"},
    };
    for (const auto& [text, first_line] : cases) {
        const auto result = parse_config_text(text);
        ASSERT_FALSE(result) << text;
        // Cuts the message at its first newline; the "in ..." part after it is left out of the
        // comparison.
        EXPECT_EQ(result.error().substr(0, result.error().find('\n')), first_line) << text;
    }
}

// Each of these is undefined behaviour or a stack overflow in the bare library.
TEST(ConfigToml, SurvivesTextThatTripsTheParser) {
    std::string endless_key;
    // Builds one dotted key of 200,000 parts, each of which opens another table, so code that
    // recursed once per part would run out of stack.
    for (int i = 0; i < 200'000; ++i) endless_key += "'a,'.";
    for (const std::string& text : {std::string("ação = 1"), std::string("[=]"), endless_key + "a = 1"}) {
        // All three have to come back as an ordinary parse error: a bare key with letters outside
        // ASCII, a header without a name, and the endless key.
        EXPECT_TRUE(parse_config_text(text).error().starts_with("TOML parse error"));
    }
    // The same letters are fine inside a string. The backslash at the line's end swallows the
    // newline and the spaces after it, so "a" and "ção" join up.
    EXPECT_EQ(loaded("target_window.title = \"\"\"a\\\n  ção\"\"\"").config.target_window.title, "ação");
    // A hundred dots in a string or a comment nest nothing, so they must not be taken for a deep
    // key. The unknown key `a` is not reported as ignored either.
    EXPECT_FALSE(loaded(fmt::format("a = '{0}' # {0}", std::string(100, '.'))).trims.any());
}

TEST(LegacyKeys, MoveToTheirPresentPlacesUnlessThoseAreTaken) {
    // Only the pause is given in both places, and the present one wins: 1 is kept and the 3 under
    // [fine_tuning] dropped. The other old keys find their new places free and move there.
    const auto config = loaded(R"(
        lure.pause_after_action_ms = 1
        normal_combo.step_delay_ms = 2
        [fine_tuning]
        lure_interval_ms = 700
        lure_pause_after_action_ms = 3
        guild_daily_confirm_delay_ms = 4
        blue_alert_threshold_ms = 5)")
                            .config;

    Config expected;
    expected.lure.interval_ms = 700;
    expected.lure.pause_after_action_ms = 1;
    expected.fine_tuning.step_gap_ms = 2;
    expected.guild_daily.confirm_delay_ms = 4;
    expected.rotations.indicator.blue_alert_threshold_ms = 5;
    EXPECT_EQ(config, expected);
}

TEST(LegacyKeys, TheChangedExitLatencyWinsAndOfTwoChangedOnesTheLonger) {
    // Writes both earlier keys and returns the single latency that they become.
    const auto joint = [](int tank, int secondary) {
        const auto text = fmt::format(
            "[fine_tuning]\nexit_latency_tank_ms = {}\nexit_latency_secondary_ms = {}", tank, secondary);
        return loaded(text).config.fine_tuning.exit_latency_ms;
    };
    // 1100 is the default and counts as unchanged on either side, so 900 wins in both orders,
    // where a plain maximum would give 1100. With 1200 and 1500 both are changed, and the longer
    // one is taken.
    EXPECT_EQ(joint(1100, 900), 900U);
    EXPECT_EQ(joint(900, 1100), 900U);
    EXPECT_EQ(joint(1200, 1500), 1500U);
    // One earlier key alone is enough; the absent one does not pull the result back to 1100.
    EXPECT_EQ(loaded("fine_tuning.exit_latency_secondary_ms = 800").config.fine_tuning.exit_latency_ms, 800U);
}

TEST(CompatTrims, ListWhatANewerVersionWroteAndLoadTheRest) {
    // Each unknown item sits beside one that is understood, so the test also shows that dropping
    // the first does not take its neighbour along.
    const auto [config, trims] = loaded(R"(
        general.active_mode = "rotation_33"
        rotations.profiles_15 = [{ trios = [{}, { guest_skill = { from_position = "bench" } }] }]
        composite_actions = [{ id = 7, name = "a", steps = [{ kind = "fly" }, { kind = "wait", ms = 5 }, { kind = "dig" }] }]
        [bindings]
        hotkeys = { zoom = "F1", resync = "F2" }
        global_actions = { Paddle = { kind = "capture" }, A = 1, cima = { kind = "capture" } }
        mode_actions.rotation_15.B.kind = "dance")");

    // The list follows a fixed order of sections, not that of the file, where bindings come last.
    // An action is named by its id, 7, not by its position, and steps by their index in the file:
    // the third stays steps[2] although the first was dropped.
    EXPECT_EQ(trims.listed, (std::vector<std::string>{
                                R"(general.active_mode="rotation_33" desconhecido; usando "simple_combo")",
                                R"(bindings.hotkeys."zoom" desconhecido; atalho ignorado)",
                                R"(bindings.global_actions."A" ignorado (ação sem "kind"))",
                                R"(bindings.global_actions."Paddle" ignorado (botão desconhecido))",
                                R"(bindings.rotation_15."B" ignorado (tipo de ação "dance" desconhecido))",
                                R"(composite_actions[7].steps[0] com "kind" desconhecido; passo ignorado)",
                                R"(composite_actions[7].steps[2] com "kind" desconhecido; passo ignorado)",
                                R"(guest_skill.from_position="bench" desconhecido; usando "middle")",
                            }));
    EXPECT_EQ(config.composite_actions.at(0).steps, std::vector<CompositeStep>{composite_step::Wait{5}});
    // What remains is "cima", an alias of DpadUp. The table in the file replaces the default
    // bindings instead of adding to them, otherwise the four of the left stick would be counted
    // too.
    EXPECT_EQ(config.bindings.global_actions.size(), 1U);
    EXPECT_EQ(config.bindings.hotkeys.size(), 1U);
}

TEST(CompatTrims, TheNoticePromisesOnlyWhatASaveKeeps) {
    const auto notice = [](const std::string& text) {
        return loaded(text).trims.notice_text().value_or("none");
    };
    // The two sorts of ignored items: a save overwrites an unknown mode but keeps unknown hotkeys,
    // and the end of the notice depends on which of them occur.
    const std::string mode = "general.active_mode = 'x'\n";
    std::string hotkeys;
    // Makes 70 hotkeys, k10 to k79. With two digits in each name, the order by name is also the
    // order by number.
    for (int i = 10; i < 80; ++i) hotkeys += fmt::format("bindings.hotkeys.k{} = 'F1'\n", i);

    EXPECT_EQ(notice(""), "none");
    // The notice names 64 items, k10 to k73, and only counts the other 6.
    EXPECT_TRUE(
        notice(hotkeys).ends_with("\"k73\" desconhecido; atalho ignorado; e mais 6 item(ns)). Eles continuam "
                                  "no arquivo e valem de novo "
                                  "numa versão que os entenda; salvar por aqui não os apaga."));
    EXPECT_EQ(
        notice(mode),
        "Compatibilidade futura: o arquivo foi criado por uma versão mais nova; 1 item(ns) ignorado(s) sem "
        "quebrar o carregamento (general.active_mode=\"x\" desconhecido; usando \"simple_combo\"). Salvar "
        "por aqui os substitui, no arquivo, pela configuração em uso.");
    // Together they are 70 hotkeys and the mode. As soon as one item would be overwritten, the
    // notice must say so and not promise that a save deletes nothing.
    EXPECT_TRUE(notice(mode + hotkeys).contains("71 item(ns)"));
    EXPECT_TRUE(notice(mode + hotkeys).contains("substitui os demais itens"));
}

}  // namespace
}  // namespace trevale
