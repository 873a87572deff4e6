/*
 * Runs the Windows shell services against real system objects: a named mutex, a message-only
 * window and suspended child processes. Names and folders carry the process id, so that test
 * programs running side by side do not meet. The process tests use copies or second instances of
 * this very program, created suspended so that they never run any tests themselves. A process is
 * ended only if its id and its creation time both match.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "base/clock.hpp"
#include "base/process.hpp"
#include "win32/instance.hpp"
#include "win32/message_loop_win.hpp"
#include "win32/webview_guard/processes.hpp"
#include "win32/window_id_win.hpp"

namespace trevale::test {
namespace {

std::string private_name() {
    return "Local\\TrevaleSmoke_" + std::to_string(process_id());
}

TEST(InstanceMutex, ExistsOnceForAsLongAsItIsKept) {
    {
        // Kept to the end of the block, since the name is free again only once this value is
        // destroyed.
        const auto first = acquire_instance_mutex(private_name());
        ASSERT_TRUE(first);
        EXPECT_TRUE(acquire_instance_mutex(private_name()).error().is<Win32Error::AlreadyRunning>());
        // The name is taken by an object of another kind.
        EXPECT_TRUE(ExitEvent::create(private_name()).error().is<Win32Error::Api>());
    }
    EXPECT_TRUE(acquire_instance_mutex(private_name()));
}

TEST(KeyboardMenu, IsSwallowedAndModalLoopsAreFollowed) {
    // Static because a window procedure must be a lambda without captures.
    static int system_commands = 0;
    WNDCLASSW window_class{};
    window_class.lpszClassName = L"KeyboardMenuTest";
    window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        // Counted commands stop here, so SC_MINIMIZE is not carried out.
        return message == WM_SYSCOMMAND ? ++system_commands : DefWindowProcW(window, message, wparam, lparam);
    };
    RegisterClassW(&window_class);
    OwnedWindow window{CreateWindowW(window_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     nullptr, nullptr)};
    ASSERT_TRUE(block_keyboard_menu(to_window_id(window.get())));

    // The low four bits of wparam belong to the system, so a filter that compared the whole value
    // would miss SC_KEYMENU | 3 and the count would be 2.
    SendMessageW(window.get(), WM_SYSCOMMAND, SC_KEYMENU | 3, 0);
    SendMessageW(window.get(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(system_commands, 1);

    SendMessageW(window.get(), WM_ENTERSIZEMOVE, 0, 0);
    EXPECT_TRUE(is_in_modal_loop());
    // No WM_EXITSIZEMOVE was sent, so the destruction itself has to end the modal state.
    window.destroy();
    EXPECT_FALSE(is_in_modal_loop());
}

TEST(StrayWebViews, AChildOfThatNameIsEnded) {
    const Path folder = temporary_folder() / ("stray-" + std::to_string(process_id()));
    const Path program = folder / "msedgewebview2.exe";
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(executable_path()->c_str(), program.c_str(), FALSE));
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                               nullptr, &startup, &child));
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);

    EXPECT_EQ(terminate_stray_webview_processes(std::nullopt, 60s), (CleanupReport{1, 1, 0}));
    // Windows does not delete the image of a running program, so this has to follow the ending of
    // the child.
    DeleteFileW(program.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(StrayWebViews, AreEndedOnlyWhileTheyAreTheProcessesStamped) {
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(executable_path()->c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                               nullptr, nullptr, &startup, &child));
    // The process handle stays open: it keeps the id from being reused and shows below whether the
    // child has ended.
    CloseHandle(child.hThread);
    const auto stamp = stamp_process(child.dwProcessId);
    ASSERT_TRUE(stamp);
    EXPECT_LT(stamp->created, system_time() + 1);

    // The same id, with the time of a process that held it before.
    const ProcessStamp earlier[]{{stamp->pid, stamp->created - 1}};
    EXPECT_EQ(terminate_processes(earlier, 1s), (CleanupReport{1, 0, 0}));
    EXPECT_EQ(WaitForSingleObject(child.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));

    const ProcessStamp same[]{*stamp};
    EXPECT_EQ(terminate_processes(same, 1s), (CleanupReport{1, 1, 0}));
    // A wait of zero succeeds only if the process was already gone when terminate_processes
    // returned.
    EXPECT_EQ(WaitForSingleObject(child.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(child.hProcess);
}

}  // namespace
}  // namespace trevale::test
