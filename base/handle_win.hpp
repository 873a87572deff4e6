#pragma once

#include <windows.h>

#include <utility>

namespace trevale {

inline bool is_valid_handle(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

inline void close_handle_if_valid(HANDLE& handle) {
    if (is_valid_handle(handle)) CloseHandle(handle);
    handle = nullptr;
}

// Owns one kernel handle: an event, a mutex, a timer, a file, a process or a token.
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~OwnedHandle() { close_handle_if_valid(handle_); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return is_valid_handle(handle_); }

private:
    HANDLE handle_ = nullptr;
};

// An export of a loaded module as a pointer to `Function`; null when there is none.
template <class Function>
Function* find_export(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace trevale
