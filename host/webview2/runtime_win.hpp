#pragma once

#include <filesystem>
#include <string_view>

#include "host/webview2/interfaces_win.hpp"
#include "win32/error.hpp"

namespace trevale::host::webview2 {

// Starts the runtime: through WebView2Loader.dll when that lies beside the program, else from where
// the registry says that it is installed. On success the handler is called, perhaps at once.
Win32Result<> create_environment(const std::filesystem::path& user_data_dir,
                                 std::string_view browser_arguments, EnvironmentCreated* handler);

}  // namespace trevale::host::webview2
