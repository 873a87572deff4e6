#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "win32/error.hpp"

namespace trevale {

// The dialogs and the question block the calling thread. A failure looks like a cancel.
std::optional<std::filesystem::path> show_import_config_dialog(
    const std::optional<std::filesystem::path>& initial_folder);
std::optional<std::filesystem::path> show_export_config_dialog(
    const std::optional<std::filesystem::path>& initial_folder, std::string_view default_name);
bool ask_install_update(std::string_view version);

// Opens an http or https address in the user's browser, and refuses anything else.
Win32Result<> open_external_url(std::string_view url);

bool is_process_elevated();

}  // namespace trevale
