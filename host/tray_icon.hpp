#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win32/error.hpp"

namespace trevale::host {

// An icon in the notification area, showing the program's tray image. Main thread only.
class TrayIcon {
public:
    struct MenuItem {
        std::string id;
        std::string text;
    };

    struct Options {
        std::string id;
        std::string tooltip;
        std::vector<MenuItem> menu;  // opened by a right click
        std::function<void(std::string_view id)> on_menu_item;
        std::function<void()> on_left_click;
    };

    static Win32Result<std::unique_ptr<TrayIcon>> create(Options options);
    ~TrayIcon();

    void set_item_text(std::string_view id, std::string_view text);

private:
    struct Native;

    explicit TrayIcon(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace trevale::host
