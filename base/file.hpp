#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/io_error.hpp"

namespace trevale {

using Path = std::filesystem::path;

Path path_from_utf8(std::string_view text);
// Never fails: what is not valid text is replaced.
std::string path_text(const Path& path);

// An open file that other processes may read, write and delete meanwhile. Writes are not buffered.
class File {
public:
    enum class Mode { Read, Truncate, CreateNew };

    static IoResult<File> open(const Path& path, Mode mode);

    File(File&& other) noexcept : handle_(std::exchange(other.handle_, closed)) {}
    File& operator=(File&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~File();

    IoResult<std::string> read_to_end() const;
    IoResult<> write_all(std::string_view bytes) const;
    // Returns once the data is on the device.
    IoResult<> sync() const;

private:
    static constexpr std::intptr_t closed = -1;

    explicit File(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_;
};

IoResult<std::string> read_file(const Path& path);
// Fails with `InvalidData` when the file is not UTF-8.
IoResult<std::string> read_text_file(const Path& path);
IoResult<> write_file(const Path& path, std::string_view bytes);

// Renames `from` over `to` in one step.
IoResult<> replace_file(const Path& from, const Path& to);
// Fails with `AlreadyExists` rather than overwrite an existing `to`.
IoResult<> duplicate_file(const Path& from, const Path& to);
IoResult<> delete_file(const Path& path);
// Creates a folder and its missing parents.
IoResult<> create_folders(const Path& path);
bool path_exists(const Path& path);

}  // namespace trevale
