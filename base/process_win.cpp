/*
 * Reads and changes the state of the process through Win32 calls, taking and giving UTF-8 text
 * while the system works in UTF-16. Lookups of a variable or the executable path use a buffer of
 * the longest possible size, so one call is enough. A failed lookup of these gives no value
 * instead of an error.
 */
#include <windows.h>

#include <array>

#include <fmt/core.h>

#include "base/handle_win.hpp"
#include "base/process.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

// Neither a path nor a variable can be longer.
constexpr DWORD longest_text = 32768;

}  // namespace

std::optional<std::string> environment_variable(std::string_view name) {
    const std::wstring wide_name = to_utf16(name);
    std::wstring value(longest_text, L'\0');
    // An empty variable and a missing one both give length 0. The last error tells them apart, so
    // one left by an earlier call must be cleared first.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), longest_text);
    if (length >= longest_text || (length == 0 && GetLastError() != ERROR_SUCCESS)) return std::nullopt;
    return to_utf8({value.data(), length});
}

void set_environment_variable(std::string_view name, std::optional<std::string_view> value) {
    // Both UTF-16 temporaries live until the call returns.
    SetEnvironmentVariableW(to_utf16(name).c_str(), value ? to_utf16(*value).c_str() : nullptr);
}

std::uint32_t process_id() {
    return GetCurrentProcessId();
}

std::optional<Path> executable_path() {
    std::wstring path(longest_text, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), longest_text);
    // A length equal to the buffer's means that the path was cut off.
    if (length == 0 || length == longest_text) return std::nullopt;
    return Path(path.substr(0, length));
}

Path temporary_folder() {
    std::array<wchar_t, MAX_PATH + 2> path{};
    GetTempPathW(path.size(), path.data());
    return path.data();
}

std::string local_timestamp() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                       t.wSecond);
}

void write_to_console(std::string_view text) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!is_valid_handle(output)) return;
    DWORD written = 0;
    if (GetFileType(output) == FILE_TYPE_CHAR) {
        // A console shows bytes in its own code page, which would garble the accents.
        const std::wstring units = to_utf16(text);
        // Fails for a character device that is no console, such as NUL, and the bytes then go out
        // unchanged below.
        if (WriteConsoleW(output, units.data(), units.size(), &written, nullptr)) return;
    }
    WriteFile(output, text.data(), text.size(), &written, nullptr);
}

void abort_process() {
    constexpr UINT abort_code = 3;
    for (;;) TerminateProcess(GetCurrentProcess(), abort_code);
}

}  // namespace trevale
