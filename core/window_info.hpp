#pragma once

#include <cstdint>
#include <string>

namespace trevale {

// A window handle as a number, so that portable code can hold and compare it.
enum class WindowId : std::uint64_t {};

// The form of log fields, "WindowId(66)".
std::string debug_text(WindowId id);

// One top-level window.
struct WindowInfo {
    std::string title;
    std::string executable_path;  // empty when the process would not tell
    std::string class_name;
    WindowId id{};
    std::uint32_t pid = 0;

    bool operator==(const WindowInfo&) const = default;
};

}  // namespace trevale
