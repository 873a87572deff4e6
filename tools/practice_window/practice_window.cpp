// A window that stands in for the game: practice_window.exe TITLE X Y WIDTH HEIGHT (its client area).
// With a last argument "--default-keys" it also leaves its input to the system's default handling, as many
// games do, and prints the system commands that this makes.
//
// It prints every key and click as a line of JSON, with the time of the performance counter, and obeys
// the lines of its standard input: "move X Y WIDTH HEIGHT", "minimize", "restore" and "sync". It closes
// when that input ends. Wine raises hardly any WinEvents, so it raises those that Windows would, and
// prints each of them too.
#include <windows.h>
#include <windowsx.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/clock.hpp"
#include "base/process.hpp"
#include "base/text.hpp"
#include "base/thread.hpp"

namespace {

using namespace trevale;

constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;
constexpr UINT command_message = WM_APP;
constexpr UINT announce_foreground = WM_APP + 1;

std::deque<std::wstring> shown_lines;
bool leaves_input_to_system = false;

void report(std::string_view type, std::string_view fields = "") {
    const std::chrono::duration<double, std::milli> time = Clock::now().time_since_epoch();
    write_to_console(fmt::format("{{\"type\":\"{}\",\"time\":{:.3f}{}}}\n", type, time.count(), fields));
}

void show(HWND window, const std::string& line) {
    shown_lines.push_back(to_utf16(line));
    if (shown_lines.size() > 20) shown_lines.pop_front();
    // Painting at once would delay the next key's time stamp.
    SetTimer(window, 1, 300, nullptr);
}

// Injected and physical input pass the thread's hooks on their way; a posted message does not.
bool came_as_input = false;

LRESULT CALLBACK note_input(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION) came_as_input = true;
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

void on_key(HWND window, bool down, LPARAM lparam) {
    const unsigned scan = (lparam >> 16 & 0xFF) | ((lparam >> 24 & 1) != 0 ? 0xE000 : 0);
    report("key", fmt::format(R"(,"down":{},"scan":{},"posted":{})", down, scan, !came_as_input));
    std::array<wchar_t, 32> name{};
    GetKeyNameTextW(static_cast<LONG>(lparam), name.data(), name.size());
    if (down) show(window, "tecla " + to_utf8(name.data()));
}

void on_button(HWND window, std::string_view button, bool down, LPARAM lparam) {
    const int x = GET_X_LPARAM(lparam);
    const int y = GET_Y_LPARAM(lparam);
    report("button", fmt::format(R"(,"down":{},"button":"{}","x":{},"y":{},"posted":{})", down, button, x, y,
                                 !came_as_input));
    if (down) show(window, fmt::format("clique {} em {}, {}", button, x, y));
}

void report_geometry(HWND window) {
    POINT origin{};
    RECT client{};
    ClientToScreen(window, &origin);
    GetClientRect(window, &client);
    report("geometry", fmt::format(R"(,"x":{},"y":{},"width":{},"height":{})", origin.x, origin.y,
                                   client.right, client.bottom));
}

std::uint64_t handle_number(HWND window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

// Each event is recorded with the foreground window at that moment, which is what the program will read.
void raise_event(DWORD event, HWND window) {
    NotifyWinEvent(event, window, OBJID_WINDOW, CHILDID_SELF);
    report("raised", fmt::format(R"(,"event":{},"window":{},"foreground":{})", event, handle_number(window),
                                 handle_number(GetForegroundWindow())));
}

void paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    SetDCBrushColor(dc, RGB(58, 94, 66));
    FillRect(dc, &client, GetStockBrush(DC_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(230, 240, 230));
    int y = client.bottom - 12 - 18 * static_cast<int>(shown_lines.size());
    for (const std::wstring& line : shown_lines) {
        TextOutW(dc, 16, y, line.data(), static_cast<int>(line.size()));
        y += 18;
    }
    EndPaint(window, &paint);
}

void place(HWND window, int x, int y, int width, int height) {
    RECT frame{x, y, x + width, y + height};
    AdjustWindowRect(&frame, window_style, FALSE);
    MoveWindow(window, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

void obey(HWND window, std::string_view command) {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (std::sscanf(std::string(command).c_str(), "move %d %d %d %d", &x, &y, &width, &height) == 4) {
        place(window, x, y, width, height);
    }
    if (command == "minimize") ShowWindow(window, SW_MINIMIZE);
    if (command == "restore") ShowWindow(window, SW_RESTORE);
    report("done");
}

void on_placed(HWND window) {
    static bool was_minimized = false;
    const bool minimized = IsIconic(window) != FALSE;
    if (minimized != was_minimized)
        raise_event(minimized ? EVENT_SYSTEM_MINIMIZESTART : EVENT_SYSTEM_MINIMIZEEND, window);
    was_minimized = minimized;
    raise_event(EVENT_OBJECT_LOCATIONCHANGE, window);
    report_geometry(window);
}

// The foreground window is briefly null in a switch, so losing the focus is announced twice.
void on_activation(HWND window, bool active) {
    // Windows puts the window that it activates on top. Wine does so only when it next hears of the
    // stacking from the window manager, which it may never do before the program reads the order.
    if (active) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PostMessageW(window, announce_foreground, active, 0);
    if (!active) {
        SetTimer(window, 2, 100, [](HWND owner, UINT, UINT_PTR id, DWORD) {
            KillTimer(owner, id);
            raise_event(EVENT_SYSTEM_FOREGROUND,
                        GetForegroundWindow() != nullptr ? GetForegroundWindow() : owner);
        });
    }
}

bool record_input(HWND window, UINT message, LPARAM lparam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: on_key(window, true, lparam); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: on_key(window, false, lparam); break;
        case WM_MOUSEMOVE:
            report("cursor", fmt::format(R"(,"x":{},"y":{})", GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)));
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: on_button(window, "left", message == WM_LBUTTONDOWN, lparam); break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: on_button(window, "right", message == WM_RBUTTONDOWN, lparam); break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: on_button(window, "middle", message == WM_MBUTTONDOWN, lparam); break;
        case WM_XBUTTONDOWN:
        case WM_XBUTTONUP: on_button(window, "extra", message == WM_XBUTTONDOWN, lparam); break;
        default: return false;
    }
    return true;
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (record_input(window, message, lparam) && !leaves_input_to_system) return 0;
    switch (message) {
        case WM_ACTIVATE: on_activation(window, LOWORD(wparam) != WA_INACTIVE); break;
        case announce_foreground:
            raise_event(EVENT_SYSTEM_FOREGROUND, window);
            report("focus", fmt::format(R"(,"active":{})", wparam != 0));
            return 0;
        case command_message: obey(window, *reinterpret_cast<const std::string_view*>(lparam)); return 0;
        case WM_WINDOWPOSCHANGED: on_placed(window); break;
        case WM_TIMER:
            KillTimer(window, wparam);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_PAINT: paint(window); return 0;
        case WM_DESTROY:
            raise_event(EVENT_OBJECT_DESTROY, window);
            PostQuitMessage(0);
            return 0;
        case WM_SYSCOMMAND: report("syscommand", fmt::format(R"(,"command":{})", wparam & 0xFFF0)); break;
        default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void read_commands(HWND window) {
    for (std::array<char, 128> line{}; std::fgets(line.data(), line.size(), stdin) != nullptr;) {
        const std::string_view command = trim(line.data());
        SendMessageW(window, command_message, 0, reinterpret_cast<LPARAM>(&command));
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Told apart from "ready", this says whether a window that never opened got past Wine's start.
    report("started");
    if (argc != 6 && argc != 7) return 2;
    leaves_input_to_system = argc == 7 && std::wstring_view{argv[6]} == L"--default-keys";
    const WNDCLASSW window_class{.style = CS_HREDRAW | CS_VREDRAW,
                                 .lpfnWndProc = window_procedure,
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .lpszClassName = L"PracticeWindow"};
    RegisterClassW(&window_class);
    HWND window = CreateWindowW(window_class.lpszClassName, argv[1], window_style, 0, 0, 0, 0, nullptr,
                                nullptr, nullptr, nullptr);
    SetWindowsHookExW(WH_KEYBOARD, note_input, nullptr, GetCurrentThreadId());
    SetWindowsHookExW(WH_MOUSE, note_input, nullptr, GetCurrentThreadId());
    place(window, _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]));
    // Activated here, it would be the foreground before the window manager has stacked it, and Wine would
    // later reorder its windows after the manager's stacking without a word. The manager activates it.
    ShowWindow(window, SW_SHOWNA);
    raise_event(EVENT_OBJECT_SHOW, window);
    report("ready");
    Thread::spawn("commands", [window] { read_commands(window); }).value().detach();

    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0; came_as_input = false)
        DispatchMessageW(&message);
    // The command thread still holds the lock of standard input, on which a normal exit would wait.
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
