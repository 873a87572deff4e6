#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/config_store.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

// Windows opens the file whatever the case of its name, and lists it in the case the player gave it.
TEST(ConfigFileNamedInAnotherCase, IsNoCopyOfItself) {
    for (const std::string broken : {"# \xFF\n", "# meu\n[fine_tuning]\nstep_gap_ms = \"50\"\n"}) {
        const test::ScratchFolder folder;
        ASSERT_TRUE(write_file(folder / "Trevale.toml", broken));
        ASSERT_TRUE(save_config_file(folder / "trevale.toml", {}));
        ASSERT_TRUE(save_config_file(folder / "trevale.toml", {}));

        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (path_text(entry.path().filename()).contains(".invalido-")) {
                copies.push_back(read_file(entry.path()).value());
            }
        }
        EXPECT_EQ(copies, std::vector{broken});
    }
}

}  // namespace
}  // namespace trevale
