#include "win32/explorer.hpp"

#include <array>
#include <string>

#include <windows.h>

#include "base/handle_win.hpp"

namespace trevale {

IoResult<> open_folder_in_explorer(const Path& folder) {
    // By its full path: a bare name would be looked up in the program's folder and the current one first.
    std::array<wchar_t, MAX_PATH> windows_folder{};
    if (GetSystemWindowsDirectoryW(windows_folder.data(), windows_folder.size()) == 0) {
        return std::unexpected(IoError::last());
    }
    const Path program = Path(windows_folder.data()) / L"explorer.exe";

    // The explorer splits at commas as well as at spaces, and takes a forward slash for a switch.
    std::wstring command_line =
        L'"' + program.native() + L"\" \"" + Path(folder).make_preferred().native() + L'"';
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return std::unexpected(IoError::last());
    }
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    return {};
}

}  // namespace trevale
