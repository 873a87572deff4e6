/*
 * Checks that settings which can be neither read nor copied at the start survive the first save.
 * The lock is held over the start and one save, then released for a second save.
 */
#include <gtest/gtest.h>

#include "app/startup_config.hpp"
#include "core/store/config_file.hpp"
#include "tests/support/portable/file_lock_win.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

TEST(StartupWithALockedFile, NeverLetsTheDefaultsReplaceTheOnlyCopy) {
    const test::ScratchFolder folder;
    const AppPaths paths{.data_dir = folder.path(), .config_path = folder / "trevale.toml"};
    const std::string settings = "lure.interval_ms = 700\n";
    ASSERT_TRUE(write_file(paths.config_path, settings));

    std::optional<test::FileLock> lock(std::in_place, paths.config_path, 0);
    const auto startup = load_startup_config(paths);
    EXPECT_TRUE(
        startup.startup_warning.value().contains(") e gravar a cópia de segurança (falha de I/O em '"));
    // The flag from the start tells the save that the copy is still owed.
    ConfigFile file(paths.config_path, startup.copy_aside_first);
    // The error names the copy, so the save gave up at that step, before the defaults could
    // replace the original.
    EXPECT_TRUE(path_text(file.save(startup.config).error().path).contains(".invalido-"));

    lock.reset();
    ASSERT_TRUE(file.save(startup.config));
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() != paths.config_path) copies.push_back(read_file(entry.path()).value());
    }
    // By now trevale.toml holds the defaults, and the 700 lives on in the single copy.
    EXPECT_EQ(copies, std::vector{settings});
}

}  // namespace
}  // namespace trevale
