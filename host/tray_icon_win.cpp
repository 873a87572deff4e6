#include "host/tray_icon.hpp"

#include <algorithm>
#include <optional>

#include <windows.h>

#include <shellapi.h>

#include "base/text.hpp"
#include "host/window_class_win.hpp"

namespace trevale::host {
namespace {

constexpr UINT icon_message = WM_APP;

// Decodes the PNG image in the program's resources at the notification area's size.
HICON load_tray_image() {
    constexpr DWORD icon_format_version = 0x00030000;
    HRSRC resource = FindResourceW(nullptr, L"TRAY_IMAGE", RT_RCDATA);
    if (resource == nullptr) return nullptr;
    return CreateIconFromResourceEx(static_cast<PBYTE>(LockResource(LoadResource(nullptr, resource))),
                                    SizeofResource(nullptr, resource), TRUE, icon_format_version,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                    LR_DEFAULTCOLOR);
}

}  // namespace

struct TrayIcon::Native {
    Options options;
    NOTIFYICONDATAW icon{};
    // Broadcast by an Explorer that has just started, and knows nothing of our icon.
    UINT taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");

    ~Native() {
        if (icon.hWnd != nullptr) {
            Shell_NotifyIconW(NIM_DELETE, &icon);
            DestroyWindow(icon.hWnd);
        }
        if (icon.hIcon != nullptr) DestroyIcon(icon.hIcon);
    }

    std::optional<LRESULT> on_message(UINT message, WPARAM, LPARAM lparam) {
        if (message == taskbar_created) {
            Shell_NotifyIconW(NIM_ADD, &icon);
        } else if (message == icon_message && lparam == WM_LBUTTONUP) {
            options.on_left_click();
        } else if (message == icon_message && lparam == WM_RBUTTONUP) {
            show_menu();
        } else if (message != WM_CLOSE) {
            return std::nullopt;
        }
        return 0;
    }

    void show_menu() {
        HMENU menu = CreatePopupMenu();
        for (std::size_t i = 0; i < options.menu.size(); ++i) {
            AppendMenuW(menu, MF_STRING, i + 1, to_utf16(options.menu[i].text).c_str());
        }
        POINT cursor{};
        GetCursorPos(&cursor);
        // Without the foreground and the empty message, the menu stays open on a click elsewhere.
        SetForegroundWindow(icon.hWnd);
        const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x,
                                          cursor.y, 0, icon.hWnd, nullptr);
        PostMessageW(icon.hWnd, WM_NULL, 0, 0);
        DestroyMenu(menu);
        if (chosen > 0) options.on_menu_item(options.menu[static_cast<std::size_t>(chosen) - 1].id);
    }
};

TrayIcon::TrayIcon(std::unique_ptr<Native> native) : native_(std::move(native)) {}

TrayIcon::~TrayIcon() = default;

Win32Result<std::unique_ptr<TrayIcon>> TrayIcon::create(Options options) {
    auto native = std::make_unique<Native>();
    NOTIFYICONDATAW& icon = native->icon;
    icon.cbSize = sizeof(icon);
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon.uCallbackMessage = icon_message;
    to_utf16(options.tooltip).copy(icon.szTip, std::size(icon.szTip) - 1);
    icon.hIcon = load_tray_image();
    if (icon.hIcon == nullptr) return last_api_failure("CreateIconFromResourceEx");

    const auto window = create_hidden_window<Native>(to_utf16(options.id), L"", WS_POPUP);
    if (!window) return std::unexpected(window.error());
    icon.hWnd = *window;
    native->options = std::move(options);
    send_messages_to(*window, native.get());
    // Explorer is not elevated, and we often are.
    ChangeWindowMessageFilterEx(*window, native->taskbar_created, MSGFLT_ALLOW, nullptr);

    if (!Shell_NotifyIconW(NIM_ADD, &icon)) return last_api_failure("Shell_NotifyIconW");
    return std::unique_ptr<TrayIcon>(new TrayIcon(std::move(native)));
}

void TrayIcon::set_item_text(std::string_view id, std::string_view text) {
    auto& menu = native_->options.menu;
    if (const auto item = std::ranges::find(menu, id, &MenuItem::id); item != menu.end()) item->text = text;
}

}  // namespace trevale::host
