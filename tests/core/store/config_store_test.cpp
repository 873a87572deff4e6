/*
 * Runs loading, saving, exporting and setting aside of the configuration against real files in a
 * scratch folder. A save edits the text already on disk and keeps what it does not know, whereas
 * an export overwrites it. The tests put a text in place, call the store, then compare the text,
 * load it again and count the folder's entries, which reveals a forgotten temporary file or an
 * unwanted copy. They share the fixture's path, which some of them change before the first write.
 */
#include "core/store/config_store.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/config_file.hpp"
#include "tests/core/store/default_file.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

// Replaces the first occurrence only. `from` has to be in the text: otherwise find gives npos and
// replace throws std::out_of_range, so a test whose sample no longer matches fails instead of
// passing with unchanged text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class ConfigStore : public testing::Test {
protected:
    // A failed ASSERT only returns from this function; the calling test is marked as failed but
    // runs on.
    void put(std::string_view text) const { ASSERT_TRUE(write_file(path, text)); }
    std::string content() const { return read_file(path).value(); }
    // Counts the direct entries of the folder, the configuration file included. A subfolder counts
    // as one, whatever it holds.
    auto file_count() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

    // Has to stay above `path`, whose initializer uses it: members are initialized in the order of
    // their declaration.
    test::ScratchFolder folder;
    Path path = folder / "configuração.toml";
};

TEST_F(ConfigStore, AFirstSaveCreatesTheFolderAndWritesTheWholeText) {
    path = folder / "nova" / "pasta" / "trevale.toml";
    ASSERT_TRUE(save_config_file(path, {}));
    EXPECT_EQ(content(), test::default_file);
    EXPECT_EQ(load_config(path).value(), Config{});
}

TEST_F(ConfigStore, ASaveChangesNothingButTheChangedValues) {
    // Spellings that a plain rewrite would lose: comments, an unknown table and key, a quoted key,
    // a digit separator and a single-quoted string.
    auto text = "# Não mexa!\n" + std::string(test::default_file) + "\n[futuro] # versão 2\nx = [1,2]\n";
    text = replaced(text, "interval_ms = 500\n", "# rápido\n'interval_ms'=5_00 # ms\nnova = { a = 1 }\n");
    text = replaced(text, "name = \"SR\"\n", "name = 'SR' # super raro\n");
    put(text);

    auto config = load_config(path).value();
    config.lure.interval_ms = 750;
    ASSERT_TRUE(save_config_file(path, config));
    // The new number takes the place of 5_00 alone; the quoted key before it and the comment after
    // it stay. 'SR' keeps its single quotes because its value did not change.
    EXPECT_EQ(content(), replaced(text, "5_00", "750"));
    EXPECT_EQ(file_count(), 1);
}

TEST_F(ConfigStore, ASaveRemovesDeletedBindingsAndLegacyKeysButNotFutureOnes) {
    // Mixes three sorts of items: known ones that the test deletes (resync, capture, A, lb), an
    // old key that has moved, and ones this version does not understand (zoom, the "dance" action,
    // Paddle).
    put(R"(composite_actions = [{ id = 1, name = "Minha" }]
[fine_tuning]
lure_interval_ms = 700
[bindings]
hotkeys = { resync = "F5", capture = "F6", zoom = "F7" }
[bindings.global_actions]
A = { kind = "composite", id = 1 }
B = { kind = "dance" }
Paddle.kind = "capture"
[bindings.mode_actions.rotation_15.lb]
kind = "capture"
)");
    auto config = load_config(path).value();
    config.composite_actions.clear();
    // The empty global_actions has to be spelled out, since a default configuration binds the four
    // directions of the left stick.
    config.bindings = {.global_actions = {}};
    ASSERT_TRUE(save_config_file(path, config));

    // Equality shows that the unknown items left in the file do not come back as bindings. The 700
    // has moved to lure.interval_ms, so the old key can go.
    EXPECT_EQ(load_config(path).value(), config);
    EXPECT_EQ(config.lure.interval_ms, 700U);
    EXPECT_FALSE(content().contains("lure_interval_ms"));
    // The inline table is edited in place and loses two of its three hotkeys, while the unknown
    // bindings keep their spelling.
    EXPECT_TRUE(content().contains(R"(
hotkeys = { zoom = "F7" }
[bindings.global_actions]
B = { kind = "dance" }
Paddle.kind = "capture"
)")) << content();
}

// The load's notice tells the player which ignored items a save keeps; a save must keep exactly those.
TEST_F(ConfigStore, ASaveKeepsTheIgnoredShortcutsAndBindingsAndReplacesTheRest) {
    put(R"(# meu arquivo
[general]
active_mode = "rotation_33" # futuro

[bindings.hotkeys]
zoom = "F7"

[bindings.global_actions]
Paddle = { kind = "capture" }
B = { kind = "dance" }

[[composite_actions]]
id = 1
name = "Minha"
[[composite_actions.steps]]
kind = "fly"
[[composite_actions.steps]]
kind = "wait"
ms = 5

[[rotations.profiles_15]]
[[rotations.profiles_15.trios]]
[[rotations.profiles_15.trios]]
guest_skill = { from_team = 1, from_position = "bench" }
)");
    const auto loaded = load_config_file(path).value();
    // The six are the mode, zoom, Paddle, B, the "fly" step and "bench". The first three bindings
    // survive a save, the other three do not, so the notice has to speak of both.
    ASSERT_EQ(loaded.trims.total(), 6U);
    ASSERT_TRUE(loaded.trims.notice_text().value().ends_with(
        ". Os atalhos e botões ignorados continuam no arquivo; salvar por aqui substitui os demais itens "
        "pela configuração em uso."));

    ASSERT_TRUE(save_config_file(path, loaded.config));
    EXPECT_TRUE(content().starts_with("# meu arquivo\n[general]\nactive_mode = \"simple_combo\" # futuro\n"))
        << content();
    const auto reloaded = load_config_file(path).value();
    EXPECT_EQ(reloaded.config, loaded.config);
    // Only the three kept items are still reported. The bindings come in order of name, B before
    // Paddle, although the file has them the other way round.
    EXPECT_EQ(reloaded.trims.listed,
              (std::vector<std::string>{
                  R"(bindings.hotkeys."zoom" desconhecido; atalho ignorado)",
                  R"(bindings.global_actions."B" ignorado (tipo de ação "dance" desconhecido))",
                  R"(bindings.global_actions."Paddle" ignorado (botão desconhecido))",
              }));
    EXPECT_TRUE(reloaded.trims.notice_text().value().ends_with("salvar por aqui não os apaga."));
}

TEST_F(ConfigStore, AnExportReplacesTheFileWhole) {
    put("# meu\n");
    ASSERT_TRUE(export_config_to_file(path, {}));
    EXPECT_EQ(content(), test::default_file);
    EXPECT_EQ(file_count(), 1);
}

// The program is running when the player breaks the file, and its next save must not take the text away. A
// text that is still TOML is edited all the same; a second save of the same text makes no second copy.
TEST_F(ConfigStore, ASaveOverAFileThatDoesNotLoadKeepsItInACopy) {
    // The first two texts are not TOML, because of a byte that is not UTF-8 and an unclosed
    // header, so the file is written anew. The last two parse but hold a wrong type and a value
    // out of range, so just the value changes and "# meu" stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"# \xFF\nx = 1\n", "composite_actions = []\n\n[general]\n"},
        {"[general # meu\nx = 1\n", "composite_actions = []\n\n[general]\n"},
        {"# meu\n[fine_tuning]\nstep_gap_ms = \"50\"\n", "# meu\n[fine_tuning]\nstep_gap_ms = 50\n"},
        {"# meu\ngeneral.deadzone_move = 5\n", "# meu\ngeneral.deadzone_move = 20000\n"},
    };
    std::vector<std::string> broken;
    for (const auto& [text, saved_part] : cases) {
        // The second round puts the same text back while its copy already exists; four copies must
        // result, not eight.
        for (int time = 0; time < 2; ++time) {
            put(text);
            ASSERT_TRUE(save_config_file(path, {}));
            EXPECT_EQ(load_config(path).value(), Config{});
            EXPECT_TRUE(content().contains(saved_part)) << content();
        }
        broken.push_back(text);
    }
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() == path) continue;
        EXPECT_TRUE(path_text(entry.path().filename()).starts_with("configuração.toml.invalido-"));
        copies.push_back(read_file(entry.path()).value());
    }
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::ranges::sort(copies);
    std::ranges::sort(broken);
    EXPECT_EQ(copies, broken);
}

// The file name has 237 characters. A copy adds ".invalido-" and a stamp of 19, which makes 266,
// over the usual limit of 255. Since the copy comes before the write, its failure stops the save
// while the old text is still there, and the error names the copy's path.
TEST_F(ConfigStore, ASaveThatCannotMakeTheCopyFailsAndLeavesTheFileAlone) {
    // Room for the temporary file's name, but not for the copy's.
    path = folder / (std::string(232, 'a') + ".toml");
    put("[general");
    const auto saved = save_config_file(path, {});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind, ConfigStoreError::Kind::Io);
    EXPECT_TRUE(path_text(saved.error().path).contains(".toml.invalido-")) << path_text(saved.error().path);
    EXPECT_EQ(content(), "[general");
    EXPECT_EQ(file_count(), 1);
}

// The parser lets this table be opened twice, but only for as long as it holds nothing but tables, so its
// settings have to go under its own header.
TEST_F(ConfigStore, AFileThatOpensATableTwiceKeepsItsLines) {
    put("[rotations.indicator.a]\n[rotations]\nindicator.b.c = 1\n[rotations.indicator]\n");
    ASSERT_EQ(load_config(path).value(), Config{});
    ASSERT_TRUE(save_config_file(path, {}));
    EXPECT_EQ(load_config(path).value(), Config{});
    // The newline in front shows that something now stands above the first header: top-level keys
    // such as composite_actions can go nowhere else in TOML.
    EXPECT_TRUE(content().contains("\n[rotations.indicator.a]\n[rotations]\nindicator.b.c = 1\n"))
        << content();
    EXPECT_TRUE(content().contains("\n[rotations.indicator]\nenabled = true\n")) << content();
    EXPECT_EQ(file_count(), 1);
}

TEST_F(ConfigStore, FailuresExplainThemselvesAndLeaveTheFileAlone) {
    EXPECT_TRUE(
        to_string(load_config(path).error()).starts_with("falha de I/O em '" + path_text(path) + "': "));

    put("general.panel_pos = { x = 1 }");
    EXPECT_EQ(to_string(load_config(path).error()),
              "falha ao interpretar TOML em '" + path_text(path) +
                  "': missing field `y` for `general.panel_pos` at line 1\nin `general.panel_pos`");

    // Both values have the right type but break a rule, so parse_config_text accepts them, while
    // loading, saving and exporting refuse them. The broken rules are joined into one message.
    const std::string text = "general.deadzone_move = 5\nnormal_combo.immediate_steps = []";
    const std::string message =
        "configuração inválida: deadzone inválida (5): deve estar entre 1000 e 30000; a sequência principal "
        "do combo precisa ter pelo menos 1 ação";
    put(text);
    const auto invalid = parse_config_text(text).value().config;
    EXPECT_EQ(to_string(load_config(path).error()), message);
    EXPECT_EQ(to_string(save_config_file(path, invalid).error()), message);
    EXPECT_EQ(to_string(export_config_to_file(path, invalid).error()), message);
    EXPECT_EQ(content(), text);
    EXPECT_EQ(file_count(), 1);
}

TEST_F(ConfigStore, AFailedRenameLeavesNoTemporaryFile) {
    // Turns the target itself into a folder with something in it, which a file cannot be renamed
    // over. The one entry counted afterwards is that folder.
    ASSERT_TRUE(create_folders(path / "taken"));
    EXPECT_EQ(write_file_atomically(path, "x").error().path, path);
    EXPECT_EQ(file_count(), 1);
}

TEST_F(ConfigStore, SettingAsideCopiesTheFileAndKeepsTheCopiesOfOneSecondApart) {
    const std::string stamp = "2026-01-31_09-05-07";
    const auto name = "configuração.toml.invalido-" + stamp;
    // All three calls use the same stamp, so the second and third copies must take a numbered name
    // instead of overwriting an earlier one.
    for (const auto& [text, copy_name] :
         {std::pair{"[quebrado", name}, {"[outro", name + "_02"}, {"[mais", name + "_03"}}) {
        put(text);
        EXPECT_EQ(set_aside_invalid_config_file(path, stamp).value(), folder / copy_name);
        // The file is copied, not moved, so the configuration stays in its place.
        EXPECT_EQ(content(), text);
    }
    EXPECT_EQ(read_file(folder / name).value(), "[quebrado");
    EXPECT_EQ(read_file(folder / (name + "_02")).value(), "[outro");
    EXPECT_EQ(file_count(), 4);
}

TEST_F(ConfigStore, ACopyThatIsOwedIsMadeOnceAndOnlyOfAFileThatExists) {
    // With no file there is nothing to copy, and the one entry is the new configuration.
    EXPECT_TRUE(ConfigFile(path, true).save({}));
    EXPECT_EQ(file_count(), 1);

    // TOML that breaks a rule, which the save would edit, and a text that it would copy aside itself.
    for (const std::string text : {"general.deadzone_move = 5\n", "[quebrado"}) {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        put(text);
        ConfigFile file(path, true);
        ASSERT_TRUE(file.save({}));
        // By now the file holds the saved defaults; a second copy would preserve those instead of
        // the player's text, so the first save must settle what was owed.
        ASSERT_TRUE(file.save({}));
        EXPECT_EQ(load_config(path).value(), Config{});
        ASSERT_EQ(file_count(), 2) << text;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != path) {
                EXPECT_EQ(read_file(entry.path()).value(), text);
            }
        }
    }
}

}  // namespace
}  // namespace trevale
