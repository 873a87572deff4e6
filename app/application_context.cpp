/*
 * Assembles the fixed description of the program that the host layer works from: names, version,
 * content policy, page assets and the page's rights. The caller supplies the assets, and the rest
 * comes from constants built into the program, so no settings are read here. One table holds the
 * policy and another the grants, and build_application_context joins them into a single value.
 */
#include "app/application_context.hpp"

#include <array>

#include "base/version.hpp"

namespace trevale {
namespace {

// A directive given here replaces default-src for its kind, so each one has to repeat 'self'.
// Kinds not listed, such as images and fonts, fall back to default-src. Inline styles are let
// through but inline scripts are not, so the page's code must come from script files.
constexpr auto security_policy = std::to_array<host::PolicyDirective>({
    {"default-src", "'self'"},
    // Commands travel as web messages, so their channel has no origin but the page's own.
    {"connect-src", "'self' ipc: http://trevale.localhost"},
    {"style-src", "'self' 'unsafe-inline'"},
    {"script-src", "'self'"},
});

// The page may read its window's state but not change it, and may not drive the updater.
constexpr auto page_grants = std::to_array<host::ComponentGrant>({
    {"app",
     "bundle_type host_version identifier name register_listener remove_listener supports_multiple_windows "
     "version"},
    {"event", "emit emit_to listen unlisten"},
    {"image", "from_bytes from_path new rgba size"},
    {"menu",
     "append create_default get insert is_checked is_enabled items new popup prepend remove remove_at "
     "set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
     "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text"},
    {"path", "basename dirname extname is_absolute join normalize resolve resolve_directory"},
    {"resources", "close"},
    {"tray",
     "get_by_id new remove_by_id set_icon set_icon_as_template set_icon_with_as_template set_menu "
     "set_show_menu_on_left_click set_temp_dir_path set_title set_tooltip set_visible"},
    {"webview", "get_all_webviews internal_toggle_devtools webview_position webview_size"},
    {"window",
     "activity_name available_monitors current_monitor cursor_position get_all_windows inner_position "
     "inner_size internal_toggle_maximize is_always_on_top is_closable is_decorated is_enabled is_focused "
     "is_fullscreen is_maximizable is_maximized is_minimizable is_minimized is_resizable is_visible "
     "monitor_from_point outer_position outer_size primary_monitor scale_factor scene_identifier theme "
     "title"},
});

}  // namespace

// The grants are tied to window labels that match settings-*, so giving the settings window a
// label with another prefix means changing the pattern too.
host::ApplicationContext build_application_context(const host::AssetTable& page) {
    return {
        .product_name = "Trevale Macro",
        .version = package_version,
        .identifier = "com.trevale.macro",
        .security_policy = security_policy,
        .assets = page,
        .permissions = {.window_pattern = "settings-*", .allowed = page_grants},
    };
}

}  // namespace trevale
