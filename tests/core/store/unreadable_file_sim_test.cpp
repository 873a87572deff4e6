#include <gtest/gtest.h>

#include "core/store/config_store.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

// A link to itself cannot be read but can be renamed over, like a file whose lock lifts halfway through a
// save.
TEST(UnreadableConfigFile, IsNotOverwritten) {
    const test::ScratchFolder folder;
    const auto path = folder / "trevale.toml";
    std::filesystem::create_symlink(path, path);

    const auto saved = save_config_file(path, {});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind, ConfigStoreError::Kind::Io);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

}  // namespace
}  // namespace trevale
