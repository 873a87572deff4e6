/*
 * Settles where the configuration and the logs live, from the environment or a fallback, and
 * prepares the folders.
 */
#include "app/paths.hpp"

#include "base/process.hpp"

namespace trevale {

Path default_data_dir() {
    const auto local = environment_variable("LOCALAPPDATA");
    return (local ? path_from_utf8(*local) : temporary_folder()) / "TrevaleMacro";
}

AppPaths resolve_app_paths() {
    const std::string chosen = environment_variable("TREVALE_DATA_DIR").value_or("");
    // An unset variable and an empty one both lead to the default folder.
    const Path data_dir = chosen.empty() ? default_data_dir() : path_from_utf8(chosen);
    const auto program = executable_path();

    // If the program's own path cannot be found, the portable file counts as absent.
    AppPaths paths{
        .data_dir = data_dir,
        .config_path = data_dir / "trevale.toml",
        .logs_dir = data_dir / "logs",
        .portable_file_ignored = program && path_exists(program->parent_path() / "portable.txt"),
    };
    // The logs folder lies inside the data folder, so one call covers both.
    create_folders(paths.logs_dir);
    return paths;
}

}  // namespace trevale
