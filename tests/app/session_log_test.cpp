/*
 * Checks the session log on real files in a scratch folder: how records reach the disk, how old
 * files are pruned, and which folder is chosen. init_logging() returns a guard that owns the
 * writing, and its end flushes what is still queued. Output and environment variables belong to
 * the whole process, so the fixture resets them after each test.
 */
#include "app/session_log.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/paths.hpp"
#include "base/log.hpp"
#include "base/process.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib"};

class SessionLog : public testing::Test {
protected:
    void TearDown() override {
        set_log_output({}, {});
        for (const char* name : {"TREVALE_DATA_DIR", "TREVALE_LOG"})
            set_environment_variable(name, std::nullopt);
    }

    std::vector<Path> files() const {
        const std::filesystem::directory_iterator listing(folder.path());
        std::vector<Path> found(begin(listing), end(listing));
        // Directory iteration has no fixed order, so the tests can count on positions only after
        // this sort by name.
        std::ranges::sort(found);
        return found;
    }

    test::ScratchFolder folder;
};

TEST_F(SessionLog, KeepsQueuedRecordsAtExitAndStartsANewFileOnRequest) {
    set_environment_variable("TREVALE_LOG", "nonsense=loud");
    {
        // The guard has to go out of scope before the files are read, or queued records could
        // still be missing. The unusable TREVALE_LOG value leaves a level that drops debug and
        // keeps info.
        const auto guard = init_logging(folder.path());
        logger.debug("oculto");
        logger.info("antes");
        request_new_session_log();
        logger.info("depois");
    }
    const auto logs = files();
    ASSERT_EQ(logs.size(), 2U);
    // Nothing but the time stamp stands before the level.
    EXPECT_EQ(read_file(logs[0]).value().substr(27), " INFO trevale_app_lib: antes\n");
    EXPECT_EQ(read_file(logs[1]).value().substr(27), " INFO trevale_app_lib: depois\n");
}

// 35 dated files and the new one make 36 logs, of which 30 stay: numbers 06 to 34 and the open
// file. The open file sorts before every 9999 name and would be pruned first if it were not
// spared. outro.log does not match the naming and is left alone, which makes 31.
TEST_F(SessionLog, PrunesTheOldestButNeverTheOpenFile) {
    // Names from the future: the clock has moved back.
    for (int i = 0; i < 35; ++i) write_file(folder / fmt::format("trevale-9999-{:02}.log", i), "");
    write_file(folder / "outro.log", "");

    SessionLogWriter writer(folder.path());
    ASSERT_TRUE(writer.write("registro\n"));

    const auto left = files();
    ASSERT_EQ(left.size(), 31U);
    EXPECT_EQ(left[0].filename(), "outro.log");
    EXPECT_EQ(read_file(left[1]).value(), "registro\n");
    EXPECT_EQ(left[2].filename(), "trevale-9999-06.log");
}

TEST_F(SessionLog, GoesOnWithoutAWritableDataFolder) {
    // A plain file where the data folder should be keeps the logs folder from being created.
    write_file(folder / "arquivo", "");
    set_environment_variable("TREVALE_DATA_DIR", path_text(folder / "arquivo"));
    EXPECT_FALSE(init_logging(resolve_app_paths().logs_dir));
    logger.info("só no console");
    EXPECT_FALSE(flush_session_log());
}

TEST_F(SessionLog, LivesInTheLocalDataFolderUnlessAnotherIsNamed) {
    set_environment_variable("LOCALAPPDATA", path_text(folder.path()));
    set_environment_variable("TREVALE_DATA_DIR", "");
    const AppPaths paths = resolve_app_paths();
    EXPECT_EQ(paths.config_path, folder / "TrevaleMacro" / "trevale.toml");
    EXPECT_TRUE(path_exists(folder / "TrevaleMacro" / "logs"));

    set_environment_variable("LOCALAPPDATA", std::nullopt);
    EXPECT_EQ(default_data_dir(), temporary_folder() / "TrevaleMacro");
}

}  // namespace
}  // namespace trevale
