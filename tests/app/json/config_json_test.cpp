/*
 * Configurations go through both directions of the JSON conversion and must come back equal, once
 * as a value and once as text. The other tests pin what a round trip cannot show: the exact text
 * written, the other spellings the reader takes, and the message it stops with. Text reaches
 * config_from_json through read, so these expectations cover parsing and conversion together.
 */
#include "app/json/config_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/json/json_value.hpp"
#include "core/store/config_value.hpp"
#include "tests/support/portable/random_config.hpp"

namespace trevale {
namespace {

using nlohmann::json;

// The text must be valid JSON: json::parse throws on a syntax error, and only what
// config_from_json rejects comes back as the error string.
std::expected<Config, std::string> read(std::string_view text) {
    return config_from_json(json::parse(text));
}

TEST(ConfigJson, RandomConfigurationsSurviveAsValueAndAsText) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        test::RandomConfig random(seed);
        auto config = seed % 4 == 0 ? random.valid() : random.any();
        // Seed 1 takes the any() branch. 2^64 - 1 fits neither a signed 64-bit integer nor a
        // double exactly, so a detour through either would change it.
        if (seed == 1) config.lure.interval_ms = UINT64_MAX;
        EXPECT_EQ(config_from_json(to_json_value(config)), config) << seed;
        EXPECT_EQ(read(json_text(config_to_value(config))), config) << seed;
    }
}

TEST(ConfigJson, TextIsCompactInFieldOrderWithAbsentKeysEmptyAndOtherAbsencesNull) {
    Config config;
    config.rotations.profiles_15.emplace_back();
    config.composite_actions.push_back({3, "Poção \"1\"", std::nullopt, {composite_step::Wait{250}}});
    const auto text = json_text(config_to_value(config));

    EXPECT_TRUE(
        text.starts_with(R"({"general":{"use_controller":true,"deadzone_move":20000,"panel_pos":{"x":210,)"));
    // The punctuation in each piece also pins which field comes next and which one ends its
    // object.
    for (const auto* piece : {
             R"("special_balls":["","",""])",
             R"("sleep_after_part1_ms":null,"sleep_after_part2_ms":null,"guest_skill":null})",
             R"("global_actions":{"LeftStickUp":{"kind":"move","direction":"up"},"LeftStickDown")",
             R"("mode_actions":{"simple_combo":{},"rotation_222":{},"rotation_15":{}},"hotkeys":{}})",
             R"([{"id":3,"name":"Poção \"1\"","hotkey":"","steps":[{"kind":"wait","ms":250}]}])",
         }) {
        EXPECT_TRUE(text.contains(piece)) << piece;
    }
}

TEST(ConfigJson, ReadsTheShortAndLongSpellings) {
    // Arrays stand for structs in field order, so [1, 2] sets the first two tuning fields and
    // leaves the rest at their defaults. The capitalised General is skipped as unknown. json keeps
    // object keys sorted, so LB comes before lb whatever the text says, and the Capture of lb is
    // what remains.
    const auto config = read(R"({
        "General": 1, "general": {"active_mode": {"rotation_15": null}, "deadzone_move": 30001},
        "fine_tuning": [1, 2],
        "capture": {"special_balls": ["F1", null, " ", "no key at all"]},
        "composite_actions": [[3, "a", null, [["call_pokemon", 2]]]],
        "bindings": {"global_actions": {"lb": ["capture"], "LB": {"kind": "lure_toggle"}},
                     "hotkeys": {"capture": "F5"}}})");

    Config expected;
    expected.general.active_mode = MacroMode::Rotation15;
    expected.general.deadzone_move = 30001;
    expected.fine_tuning.key_hold_ms = 1;
    expected.fine_tuning.step_gap_ms = 2;
    expected.capture.special_balls[0] = KeyChord::bare(KeyCode::F1);
    expected.composite_actions.push_back({3, "a", std::nullopt, {composite_step::CallPokemon{2}}});
    // The one given button replaces the whole default map. The hotkey named capture is accepted
    // but leaves no entry, so none is expected.
    expected.bindings.global_actions = {{ControllerButton::Lb, controller_action::Capture{}}};
    EXPECT_EQ(config, expected);
}

TEST(ConfigJson, ReportsTheFirstFailure) {
    // First means first in json's sorted key order: active_mode is reported ahead of
    // use_controller, though the text has it second. 2e4 is refused for being floating point, even
    // if whole, and 256 is one past the largest u8.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"null", "invalid type: null, expected struct Config"},
        {R"({"general": null})", "invalid type: null, expected struct GeneralConfig"},
        {R"({"general": {"use_controller": 1, "active_mode": 2}})",
         "invalid type: integer `2`, expected string or map"},
        {R"({"general": {"active_mode": {}}})", "invalid value: map, expected map with a single key"},
        {R"({"general": {"active_mode": {"rotation_15": 1}}})", "invalid type: integer `1`, expected null"},
        {R"({"general": {"deadzone_move": 2e4}})", "invalid type: floating point `20000.0`, expected i16"},
        {R"({"fine_tuning": {"adaptive_up_smoothing_pct": 256}})",
         "invalid value: integer `256`, expected u8"},
        {R"({"capture": {"mouse_balls": ["", "", "", 5]}})", "invalid type: integer `5`, expected a string"},
        {R"({"rotations": {"profiles_15": [{"trios": [{"part1_skills": [[]]}]}]}})",
         "invalid length 1, expected struct SkillEntry15 with 2 elements"},
        {R"({"bindings": [{"Paddle": {}}]})", "botão de controle desconhecido: 'Paddle'"},
        {R"({"bindings": [{"A": ["call_pokemon"]}]})",
         "invalid length 0, expected struct variant ControllerAction::CallPokemon with 1 element"},
        {R"({"bindings": {"hotkeys": {"capture": "Win+A"}}})", "atalho inválido: 'Win+A'"},
        {R"({"bindings": {"hotkeys": {"lureToggle": "A"}}})",
         "unknown variant `lureToggle`, expected one of `primary_action`, `lure_toggle`, `guild_daily`, "
         "`cycle_mode` or `resync`"},
        {R"({"composite_actions": [[1, "a", "", [{"kind": "Wait"}]]]})",
         "unknown variant `Wait`, expected one of `catalog`, `key`, `call_pokemon`, `wait` or `mouse`"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = read(text);
        EXPECT_EQ(result ? "read" : result.error(), message) << text;
    }
}

TEST(ConfigJson, SkipsAnUnknownKeyOfAnyDepth) {
    // A walk that calls itself once per level could exhaust the stack at this depth.
    const std::size_t depth = 100'000;
    EXPECT_EQ(read(R"({"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}"), Config{});
}

}  // namespace
}  // namespace trevale
