#pragma once

#include <memory>
#include <string_view>

#include "base/file.hpp"
#include "win32/error.hpp"

namespace trevale {

// A program in a new file that holds exactly the given bytes, and that nobody can write, rename or delete
// while this lives. Unless it was started, the file is deleted afterwards.
class StagedProgram {
public:
    // Fails when `path` exists.
    static Win32Result<std::unique_ptr<StagedProgram>> create(const Path& path, std::string_view bytes);
    ~StagedProgram();

    // Through the shell, without waiting for it to end.
    Win32Result<> start(std::string_view arguments);

private:
    struct State;

    explicit StagedProgram(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace trevale
