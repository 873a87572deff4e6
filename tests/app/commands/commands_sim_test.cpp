/*
 * Sends commands by name with JSON arguments, as text, to a host running on a simulated shell, and
 * checks the replies along with their effects on files, dialogs and the log. A test first sets up
 * the outside world, such as the chosen file, the controller or an Explorer failure, and then
 * invokes the command that meets it. Part of that simulated state is reached through `test::`
 * globals and not through the fixture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/portable/log_capture.hpp"
#include "tests/support/running_shell.hpp"
#include "tests/support/simulated_explorer.hpp"
#include "tests/support/simulated_shell.hpp"

namespace trevale {
namespace {

using nlohmann::json;

class Commands : public testing::Test, protected test::RunningShell {
protected:
    Commands() : RunningShell({.startup_warning = "Aviso"}) {}

    json value(std::string_view command, std::string_view arguments = "{}") {
        // A reply that is not JSON or has no `ok` throws and ends the test, while a refused
        // command only records a failure and goes on. A reply without a value comes back as null.
        const auto reply = json::parse(host.invoke(command, arguments));
        EXPECT_EQ(reply.at("ok"), true) << reply;
        return reply.value("value", json());
    }

    std::string error(std::string_view command, std::string_view arguments = "{}") {
        // The fallback text makes a command that unexpectedly succeeds show up as a plain mismatch
        // in the comparison.
        return json::parse(host.invoke(command, arguments)).value("error", "no error");
    }

    test::LogCapture log;
};

TEST_F(Commands, RefuseBadArgumentsAndChangeNothing) {
    // Each row holds the command, its arguments and the expected error. The second row also has a
    // wrong `baseConfig`, yet the missing `config` is what gets reported. A null `config` counts
    // as present but invalid, not as missing.
    const std::array<std::string_view, 3> cases[] = {
        {"Save_config", "{}", "Command Save_config not found"},
        {"save_config", R"({"baseConfig": 1})", "Command save_config needs the argument config"},
        {"save_config", R"({"config": null})",
         "Command save_config needs a valid argument config: invalid type: null, expected struct Config"},
        {"save_config", R"({"config": {}, "baseConfig": {"lure": 1}})",
         "Command save_config needs a valid argument baseConfig: invalid type: integer `1`, expected struct "
         "LureConfig"},
        {"save_config", R"({"config": {"general": {"deadzone_move": 5}}})",
         "configuração inválida: deadzone inválida (5): deve estar entre 1000 e 30000"},
        {"export_config_file", "{}", "Command export_config_file needs the argument config"},
        {"game_key_uses", R"({"config": {}, "hotkey": "Ctrl+Foo"})", "atalho inválido: 'Foo'"},
        {"set_active_mode", R"({"mode": "turbo"})",
         "Command set_active_mode needs a valid argument mode: unknown variant `turbo`, expected one of "
         "`simple_combo`, `rotation_222` or `rotation_15`"},
        {"start_calibration", R"({"kind": "screen_and_tile"})",
         "Janela-alvo do jogo não encontrada. Abra o PokeAlliance e selecione-o em Geral."},
    };
    for (const auto& [command, arguments, message] : cases) EXPECT_EQ(error(command, arguments), message);
    // These checks cover all the rows together: no revision was made, no file was written, and no
    // dialog opened, even for the export and the calibration.
    EXPECT_EQ(value("get_config_revision").at("revision"), 0);
    EXPECT_FALSE(path_exists(shell.paths.config_path));
    EXPECT_TRUE(test::simulated_shell().shown.empty());
}

TEST_F(Commands, ASaveWithoutABaseTakesTheDraftWholeAndEndsTheWarning) {
    const auto status = value("get_runtime_status", R"({"ignored": 1})");
    EXPECT_EQ(status.at("startup_warning"), "Aviso");
    EXPECT_EQ(status.at("target_status"), "missing");
    EXPECT_EQ(status.at("client_size"), nullptr);

    // Stores a mode first, so that the save has something to replace. The empty draft must still
    // give the whole default config, with nothing merged in from what was stored.
    value("set_active_mode", R"({"mode": "rotation_15"})");
    const auto saved = value("save_config", R"({"config": {}, "baseConfig": null})");
    EXPECT_EQ(saved.at("config"), value("get_default_config"));
    EXPECT_EQ(value("get_runtime_status").at("startup_warning"), nullptr);
}

TEST_F(Commands, ADraftsComboStepsGetTheirCatalogKeysBeforeTheyAreJudgedOrExported) {
    // The draft names a combo key but lists no combo steps. The step named Combo with key Q in the
    // exported file must therefore come from filling them in.
    const auto* draft = R"({"config": {"utility_keys": {"combo_key": "Q"},
                                       "bindings": {"hotkeys": {"primary_action": "F1"}},
                                       "target_window": {"title": "Jogo"}}})";
    EXPECT_EQ(value("evaluate_config", draft).at("simple_combo"),
              json::parse(R"({"ready": true, "issues": []})"));

    // No file has been chosen yet, so the export answers null, which is not an error.
    EXPECT_EQ(value("export_config_file", draft), nullptr);
    test::simulated_shell().chosen_file = folder / "cópia.toml";
    EXPECT_EQ(value("export_config_file", draft), path_text(folder / "cópia.toml"));
    EXPECT_EQ(test::simulated_shell().shown.back(), "trevale-config.toml");
    EXPECT_TRUE(read_file(folder / "cópia.toml").value().contains("name = \"Combo\"\nkey = \"Q\""));

    // A folder cannot be written as a file, which forces the I/O error.
    test::simulated_shell().chosen_file = folder.path();
    EXPECT_TRUE(error("export_config_file", draft).starts_with("falha de I/O em '"));
}

TEST_F(Commands, AnImportLogsWhatItIgnoredAndAppliesNothing) {
    test::simulated_shell().chosen_file = folder / "nova.toml";
    // The file with nothing to ignore must go first, because the check that the log has no
    // trimming entry would fail after the second import.
    ASSERT_TRUE(write_file(folder / "nova.toml", "lure.enabled = false"));
    EXPECT_EQ(value("import_config_file").at("/config/lure/enabled"_json_pointer), false);
    EXPECT_FALSE(log.has("CONFIG_COMPAT_TRIMMED"));

    ASSERT_TRUE(write_file(folder / "nova.toml", "bindings.hotkeys.zoom = 'F1'"));
    value("import_config_file");
    EXPECT_TRUE(log.lines("CONFIG_COMPAT_TRIMMED").at(0).contains("zoom"));
    EXPECT_EQ(value("get_config_revision").at("revision"), 0);
}

TEST_F(Commands, TheLiveControllerListsButtonsAndPulledTriggersButNoStickDirection) {
    const auto buttons =
        static_cast<std::uint16_t>(button_bit(ControllerButton::DpadUp) | button_bit(ControllerButton::A));
    // The triggers sit on both sides of the threshold: 100 is not pressed and 101 is, so only RT
    // is listed. Both sticks are at an extreme, yet they appear only as raw axis values. The order
    // of the listed buttons matters too, since JSON arrays compare in order.
    desktop.set_pad(GamepadState{.buttons = buttons,
                                 .left_trigger = 100,
                                 .right_trigger = 101,
                                 .thumb_ly = 32767,
                                 .thumb_rx = -32768});
    EXPECT_EQ(value("get_live_gamepad"),
              json::parse(R"({"connected": true, "lx": 0, "ly": 32767, "rx": -32768,
        "ry": 0, "lt": 100, "rt": 101, "pressed_buttons": ["A", "RT", "DpadUp"]})"));
}

TEST_F(Commands, AnExplorerThatDoesNotStartIsReported) {
    test::explorer_failure = IoError{.message = "Acesso negado."};
    EXPECT_EQ(error("open_data_folder"),
              "não foi possível abrir a pasta '" + path_text(folder.path()) + "': Acesso negado.");
    // The failure is a global that outlives the fixture, so leaving it set would carry over into
    // later tests in the same process.
    test::explorer_failure.reset();
}

}  // namespace
}  // namespace trevale
