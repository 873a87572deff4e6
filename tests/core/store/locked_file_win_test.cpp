#include <gtest/gtest.h>

#include "core/store/config_store.hpp"
#include "tests/support/portable/file_lock_win.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

TEST(LockedConfigFile, FailsTheSaveAndKeepsItsContent) {
    const test::ScratchFolder folder;
    const auto path = folder / "configuração.toml";
    ASSERT_TRUE(write_file(path, "# meu comentário\n"));

    // Readable but not replaceable, neither, and replaceable but not readable.
    for (const DWORD sharing : {FILE_SHARE_READ, 0, FILE_SHARE_WRITE | FILE_SHARE_DELETE}) {
        {
            const test::FileLock lock(path, sharing);
            const auto saved = save_config_file(path, {});
            ASSERT_FALSE(saved) << sharing;
            EXPECT_EQ(saved.error().kind, ConfigStoreError::Kind::Io);
            EXPECT_EQ(saved.error().path, path);
        }
        EXPECT_EQ(read_file(path).value(), "# meu comentário\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }

    ASSERT_TRUE(save_config_file(path, {}));
    EXPECT_TRUE(read_file(path).value().starts_with("# meu comentário\n"));
}

}  // namespace
}  // namespace trevale
