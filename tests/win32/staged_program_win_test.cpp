/*
 * Holds a staged program to its promises on disk: it never takes over an existing file, can be
 * read but not altered while the object lives, and is deleted with it if it was not started.
 */
#include "win32/staged_program.hpp"

#include <gtest/gtest.h>

#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

TEST(StagedProgram, CannotBeChangedWhileItLivesAndGoesUnlessStarted) {
    const test::ScratchFolder folder;
    const Path path = folder.path() / "setup.exe";
    const Path other = folder.path() / "other.exe";
    ASSERT_TRUE(write_file(other, "other"));
    EXPECT_FALSE(StagedProgram::create(other, "verified"));
    EXPECT_EQ(read_file(other).value(), "other");
    {
        const auto program = StagedProgram::create(path, "verified");
        ASSERT_TRUE(program);
        EXPECT_FALSE(write_file(path, "changed"));
        // Replacing would swap the content without writing to the file, so it is tried separately.
        EXPECT_FALSE(replace_file(other, path));
        EXPECT_FALSE(delete_file(path));
        EXPECT_EQ(read_file(path).value(), "verified");
    }
    EXPECT_FALSE(path_exists(path));
}

}  // namespace
}  // namespace trevale
