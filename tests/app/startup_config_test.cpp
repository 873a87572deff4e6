/*
 * These tests run load_startup_config on real files in a scratch folder and check which file the
 * settings come from, how two files are merged and what becomes of a file that does not load. A
 * test puts files in place, starts, and compares the returned Config, the warning, the log and the
 * bytes left on disk. The save test goes one step further and hands copy_aside_first from the
 * start to a ConfigFile, since the two together must keep a copy of a bad file.
 */
#include "app/startup_config.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/config_file.hpp"
#include "core/store/config_store.hpp"
#include "tests/support/portable/log_capture.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

class StartupConfiguration : public testing::Test {
protected:
    void put(std::string_view name, std::string_view text) const {
        ASSERT_TRUE(write_file(folder / name, text));
    }

    // Starts without a trevale.toml, which must then hold what the start used.
    Config first_start() const {
        // An earlier call in the same test has already created the file, so it must go for the
        // next start to count as a first one. The result is ignored because on the first call
        // there is nothing to delete.
        std::ignore = delete_file(paths.config_path);
        const auto startup = load_startup_config(paths);
        EXPECT_EQ(startup.startup_warning, std::nullopt);
        EXPECT_EQ(load_config(paths.config_path).value(), startup.config);
        return startup.config;
    }

    // Expected settings go through the program's own parser, so a key left out of the text stands
    // for its default.
    static Config config_of(std::string_view text) { return parse_config_text(text).value().config; }

    // Must stay above paths, whose initialiser reads it; members are initialised in the order of
    // declaration.
    test::ScratchFolder folder;
    test::LogCapture log;
    AppPaths paths{.data_dir = folder.path(), .config_path = folder / "trevale.toml"};
};

TEST_F(StartupConfiguration, TakesTheNewestKindOfFileThatExists) {
    EXPECT_EQ(first_start(), Config{});
    EXPECT_TRUE(log.has("configuração criada"));
    // Goes up before each write, so the three files hold 101, 102 and 103 and a value read from
    // the wrong one shows. Earlier files stay in the folder, so each new one has to win over those
    // before it.
    std::uint64_t interval = 100;
    for (const auto* name : {"config.toml", "config-normal.toml", "config-completo.toml"}) {
        put(name, "lure.interval_ms = " + std::to_string(++interval));
        EXPECT_EQ(first_start().lure.interval_ms, interval) << name;
    }
    put("trevale.toml", "lure.interval_ms = 999");
    EXPECT_EQ(load_startup_config(paths).config.lure.interval_ms, 999U);
    // A file that loads is left byte for byte as it was; starting does not rewrite it.
    EXPECT_EQ(read_file(paths.config_path).value(), "lure.interval_ms = 999");
}

TEST_F(StartupConfiguration, ExtendsTheNormalEditionWithTheSharedFilesRotations) {
    put("config-normal.toml", R"(
        general = { deadzone_move = 1111, active_mode = "rotation_222" }
        rotations = { call_keys = ["Q", "2", "3", "4", "5", "6"], active_profile_15 = "normal" }
        fine_tuning = { key_hold_ms = 11, step_gap_ms = 11, cast_latency_ms = 11 }
        bindings.mode_actions = { simple_combo.A.kind = "capture", rotation_15.A.kind = "capture" }
        bindings.hotkeys = { primary_action = "F1", resync = "F2" })");
    // Nearly every key here clashes with the normal file, so the result shows which side wins for
    // each. The shared file supplies active_mode, active_profile_15, cast_latency_ms and the
    // rotation_222 actions; the normal file keeps deadzone_move, call_keys, the other two timings
    // and the simple_combo actions.
    put("config.toml", R"(
        general = { deadzone_move = 2222, active_mode = "rotation_15" }
        rotations.active_profile_15 = "shared"
        fine_tuning = { key_hold_ms = 22, step_gap_ms = 22, cast_latency_ms = 22 }
        lure.enabled = false
        bindings.mode_actions = { simple_combo.B.kind = "capture", rotation_222.B.kind = "capture" }
        bindings.hotkeys = { primary_action = "F3", cycle_mode = "F4" })");
    // Hotkeys are merged one by one: primary_action stays F1 from the normal file and cycle_mode
    // comes as F4 from the shared one. The normal file's resync on F2 is gone, because the shared
    // file has none. Its rotation_15 actions are dropped as well, and lure.enabled ends at its
    // default.
    EXPECT_EQ(first_start(), config_of(R"(
        general = { deadzone_move = 1111, active_mode = "rotation_15" }
        rotations = { call_keys = ["Q", "2", "3", "4", "5", "6"], active_profile_15 = "shared" }
        fine_tuning = { key_hold_ms = 11, step_gap_ms = 11, cast_latency_ms = 22 }
        bindings.mode_actions = { simple_combo.A.kind = "capture", rotation_222.B.kind = "capture" }
        bindings.hotkeys = { primary_action = "F1", cycle_mode = "F4" })"));
}

TEST_F(StartupConfiguration, UsesTheNormalEditionAloneWhenTheSharedFileDoesNotFit) {
    put("config-normal.toml", "general.active_mode = 'rotation_15'\nbindings.hotkeys.primary_action = 'F1'");
    // The first text is not TOML at all. The second parses, but its resync on F1 meets the normal
    // file's primary_action on F1, so only the merged result is invalid.
    for (const auto& [shared, record] : {std::pair{"[quebrado", "arquivo compartilhado ignorado"},
                                         std::pair{"bindings.hotkeys.resync = 'F1'", "DuplicateHotkey"}}) {
        put("config.toml", shared);
        // The expected text has no active_mode, so the normal file's rotation_15 is not carried
        // over even when that file is used alone.
        EXPECT_EQ(first_start(), config_of("bindings.hotkeys.primary_action = 'F1'"));
        EXPECT_TRUE(log.has(record)) << record;
    }
}

TEST_F(StartupConfiguration, CopiesABadFileAsideAndStartsOnTheDefaults) {
    // This is well-formed TOML with a member missing, so it fails on its shape and not on its
    // syntax.
    const std::string bad = "general.panel_pos = { x = 1 }";
    put("trevale.toml", bad);
    const auto startup = load_startup_config(paths);

    Path copy;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // Holds for the original as well as the copy: the start must not touch the bad file
        // itself.
        EXPECT_EQ(read_file(entry.path()).value(), bad);
        if (entry.path() != paths.config_path) copy = entry.path();
    }
    EXPECT_EQ(startup.config, Config{});
    // The copy was made during the start, so the first save is not asked to make it.
    EXPECT_FALSE(startup.copy_aside_first);
    EXPECT_EQ(
        startup.startup_warning,
        "Falha ao carregar trevale.toml (missing field `y` for `general.panel_pos` at line 1). Uma cópia "
        "foi guardada como '" +
            path_text(copy.filename()) + "'. O app está usando os padrões até você salvar.");
    EXPECT_TRUE(log.has("CONFIG_INVALID"));
}

// While the program runs, the player may delete the copy that the start made, or move it back in place of the
// file. A save must then copy the file again, but never make a second copy of bytes that one still holds.
TEST_F(StartupConfiguration, ASaveCopiesABadFileUnlessACopyBesideItHoldsItNow) {
    // Whatever lies beside trevale.toml counts as a copy, so a temporary file left behind by a
    // save would fail the comparisons too.
    const auto copies = [this] {
        std::vector<Path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != paths.config_path) found.push_back(entry.path());
        }
        return found;
    };
    // Comparing the list of texts with a list of one checks both the bytes and that there is
    // exactly one copy.
    const auto copied_texts = [&] {
        std::vector<std::string> texts;
        for (const auto& copy : copies()) texts.push_back(read_file(copy).value());
        return texts;
    };
    // The three texts fail at different depths: a byte that is not UTF-8, a table header that is
    // never closed, and a string where a number belongs.
    for (const std::string bad : {"# \xFF\n", "[general", "# meu\n[fine_tuning]\nstep_gap_ms = \"50\"\n"}) {
        put("trevale.toml", bad);
        const auto startup = load_startup_config(paths);
        // One ConfigFile serves all the saves below, so anything it remembers from an earlier save
        // is put to the test as well.
        ConfigFile file(paths.config_path, startup.copy_aside_first);
        ASSERT_EQ(copied_texts(), std::vector{bad});

        ASSERT_TRUE(delete_file(copies().front()));
        ASSERT_TRUE(file.save(startup.config));
        ASSERT_EQ(copied_texts(), std::vector{bad}) << "deleted";

        // Moving the copy back leaves the bad bytes only in trevale.toml, so the save has to copy
        // them again before it overwrites them.
        ASSERT_TRUE(replace_file(copies().front(), paths.config_path));
        ASSERT_TRUE(file.save(startup.config));
        EXPECT_EQ(copied_texts(), std::vector{bad}) << "moved back";
        EXPECT_EQ(load_config(paths.config_path).value(), startup.config);

        put("trevale.toml", bad);
        ASSERT_TRUE(file.save(startup.config));
        EXPECT_EQ(copied_texts(), std::vector{bad}) << "still beside";
        // Only the last text is valid TOML. There the save keeps the player's comment and layout
        // and changes just the value, from the string "50" to the number 50.
        if (bad.starts_with("# meu\n")) {
            EXPECT_TRUE(
                read_file(paths.config_path).value().contains("# meu\n[fine_tuning]\nstep_gap_ms = 50\n"));
        }

        // A file that loads needs no copy, even though the save replaces its 700 with the 500 the
        // program started with.
        put("trevale.toml", "# meu\nlure.interval_ms = 700\n");
        ASSERT_TRUE(file.save(startup.config));
        EXPECT_EQ(copied_texts(), std::vector{bad}) << "loads";
        EXPECT_TRUE(read_file(paths.config_path).value().starts_with("# meu\nlure.interval_ms = 500\n"));

        // Empties the folder for the next text; a copy left from this round would be counted in
        // the next.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
    }
}

TEST_F(StartupConfiguration, WarnsOfANewerVersionsFileAndOfAFileThatCannotBeCreated) {
    // An unknown hotkey name is reported as coming from a newer version, with a warning of its
    // own.
    put("trevale.toml", "bindings.hotkeys.zoom = 'F1'");
    EXPECT_TRUE(load_startup_config(paths).startup_warning.value().starts_with("Compatibilidade futura: "));

    // The name is legal, but that of its temporary file is too long.
    paths.config_path = folder / std::string(254, 'x');
    EXPECT_TRUE(load_startup_config(paths).startup_warning.value().starts_with(
        "Não foi possível criar " + path_text(paths.config_path) + " (falha de I/O em '"));
}

}  // namespace
}  // namespace trevale
