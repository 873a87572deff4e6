#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/config_store.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

// A native file system holds names that are not UTF-8, which have no text form for their siblings' names.
TEST(ConfigFileWhoseNameIsNotText, IsSetAsideAndSavedBesideSiblingsOfAPlainName) {
    const test::ScratchFolder folder;
    const auto path = folder.path() / Path("trevale\xFF.toml");
    const std::string stamp = "2026-01-31_09-05-07";
    ASSERT_TRUE(write_file(path, "[quebrado"));
    EXPECT_EQ(set_aside_invalid_config_file(path, stamp).value(), folder / ("config.toml.invalido-" + stamp));

    ASSERT_TRUE(write_file(path, "[outro"));
    ASSERT_TRUE(save_config_file(path, {}));
    EXPECT_EQ(load_config(path).value(), Config{});
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const auto name = entry.path().filename().native();
        if (name == path.filename().native()) continue;
        EXPECT_TRUE(name.starts_with("config.toml.invalido-")) << name;
        copies.push_back(read_file(entry.path()).value());
    }
    std::ranges::sort(copies);
    EXPECT_EQ(copies, (std::vector<std::string>{"[outro", "[quebrado"}));
}

}  // namespace
}  // namespace trevale
