/*
 * Puts the copy that is owed, if one is, ahead of the ordinary save.
 */
#include "core/store/config_file.hpp"

#include <utility>

#include "base/process.hpp"

namespace trevale {

StoreResult<> ConfigFile::save(const Config& config) {
    if (copy_aside_first_ && may_exist(path_)) {
        const auto copy = set_aside_invalid_config_file(path_, local_timestamp());
        if (!copy) return std::unexpected(copy.error());
    }
    // Reached only when the copy is made or not needed, so a failed copy is tried again at the
    // next save.
    copy_aside_first_ = false;
    return save_config_file(path_, config);
}

bool may_exist(const Path& path) {
    const auto file = File::open(path, File::Mode::Read);
    return file || file.error().kind != IoError::Kind::NotFound;
}

}  // namespace trevale
