#include <windows.h>

#include <algorithm>
#include <array>

#include "base/file.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

IoResult<> outcome(BOOL succeeded) {
    if (!succeeded) return std::unexpected(IoError::last());
    return {};
}

DWORD disposition(File::Mode mode) {
    switch (mode) {
        case File::Mode::Read: return OPEN_EXISTING;
        case File::Mode::Truncate: return CREATE_ALWAYS;
        case File::Mode::CreateNew: return CREATE_NEW;
    }
    std::unreachable();
}

bool is_folder(const Path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

Path path_from_utf8(std::string_view text) {
    return to_utf16(text);
}

std::string path_text(const Path& path) {
    return to_utf8(path.native());
}

IoResult<File> File::open(const Path& path, Mode mode) {
    HANDLE handle = CreateFileW(path.c_str(), mode == Mode::Read ? GENERIC_READ : GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                disposition(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::unexpected(IoError::last());
    return File(reinterpret_cast<std::intptr_t>(handle));
}

File::~File() {
    if (handle_ != closed) CloseHandle(as_handle(handle_));
}

IoResult<std::string> File::read_to_end() const {
    std::string bytes;
    std::array<char, 16384> chunk{};
    for (DWORD count = 0; ReadFile(as_handle(handle_), chunk.data(), chunk.size(), &count, nullptr);) {
        if (count == 0) return bytes;
        bytes.append(chunk.data(), count);
    }
    return std::unexpected(IoError::last());
}

IoResult<> File::write_all(std::string_view bytes) const {
    for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count)) {
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 24));
        if (!WriteFile(as_handle(handle_), bytes.data(), size, &count, nullptr)) {
            return std::unexpected(IoError::last());
        }
    }
    return {};
}

IoResult<> File::sync() const {
    return outcome(FlushFileBuffers(as_handle(handle_)));
}

IoResult<> replace_file(const Path& from, const Path& to) {
    return outcome(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

IoResult<> duplicate_file(const Path& from, const Path& to) {
    return outcome(CopyFileW(from.c_str(), to.c_str(), TRUE));
}

IoResult<> delete_file(const Path& path) {
    return outcome(DeleteFileW(path.c_str()));
}

IoResult<> create_folders(const Path& path) {
    if (path.empty() || is_folder(path)) return {};
    if (path.has_relative_path()) {
        if (auto parent = create_folders(path.parent_path()); !parent) return parent;
    }
    auto created = outcome(CreateDirectoryW(path.c_str(), nullptr));
    return is_folder(path) ? IoResult<>{} : created;
}

}  // namespace trevale
