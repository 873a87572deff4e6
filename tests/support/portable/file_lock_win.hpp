#pragma once

#include <windows.h>

#include "base/file.hpp"

namespace trevale::test {

// Holds a file open as another program would, letting others do only what `sharing` says.
class FileLock {
public:
    FileLock(const Path& path, DWORD sharing)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { CloseHandle(handle_); }

private:
    HANDLE handle_;
};

}  // namespace trevale::test
