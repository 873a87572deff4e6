#pragma once

#include <utility>

#include "core/store/config_store.hpp"

namespace trevale {

// The program's own configuration file. Not for use by two threads at once.
class ConfigFile {
public:
    // `copy_aside_first`: the file could be neither loaded nor copied at start-up, so it is the only copy of
    // settings that the running program does not have, even should it load by now.
    explicit ConfigFile(Path path, bool copy_aside_first = false)
        : path_(std::move(path)), copy_aside_first_(copy_aside_first) {}

    const Path& path() const { return path_; }

    // Fails for as long as a copy that is owed cannot be made.
    StoreResult<> save(const Config& config);

private:
    Path path_;
    bool copy_aside_first_;
};

// False only when the file system says that there is no such file; an error is no proof of that.
bool may_exist(const Path& path);

}  // namespace trevale
