#include "app/tray.hpp"

#include "app/quit.hpp"
#include "app/settings_window/settings_window.hpp"
#include "app/shell.hpp"

namespace trevale {
namespace {

constexpr const char* settings_item = "open_settings";
constexpr const char* controller_item = "toggle_controller";
constexpr const char* quit_item = "quit";

// The item names what choosing it will do.
const char* controller_label(bool controller_on) {
    return controller_on ? "Desligar Controle" : "Ligar Controle";
}

void on_tray_menu_event(Shell& shell, std::string_view item) {
    if (item == settings_item) {
        open_settings_window(shell);
    } else if (item == controller_item && shell.engine) {
        shell.engine->toggle_controller_now();
    } else if (item == quit_item) {
        request_quit(shell, "bandeja");
    }
}

}  // namespace

Win32Result<> build_tray(Shell& shell, bool controller_on) {
    auto icon = host::TrayIcon::create({
        .id = "trevale-tray",
        .tooltip = std::string(shell.application->context().product_name),
        .menu = {{settings_item, "Configurações"},
                 {controller_item, controller_label(controller_on)},
                 {quit_item, "Sair"}},
        .on_menu_item = [&shell](std::string_view item) { on_tray_menu_event(shell, item); },
        .on_left_click = [&shell] { open_settings_window(shell); },
    });
    if (!icon) return std::unexpected(icon.error());
    shell.tray.icon = std::move(*icon);
    return {};
}

void set_tray_controller_label(Shell& shell, bool controller_on) {
    shell.application->post([&shell, controller_on] {
        if (shell.tray.icon) shell.tray.icon->set_item_text(controller_item, controller_label(controller_on));
    });
}

}  // namespace trevale
