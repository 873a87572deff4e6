#pragma once

#include "base/file.hpp"

namespace trevale {

struct AppPaths {
    Path data_dir;
    Path config_path;
    Path logs_dir;
    // "portable.txt" lies beside the program. This is only reported; it changes no path.
    bool portable_file_ignored = false;
};

Path default_data_dir();

// Creates the folders when it can; the program runs without them too.
AppPaths resolve_app_paths();

}  // namespace trevale
