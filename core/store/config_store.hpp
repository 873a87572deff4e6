#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "base/file.hpp"
#include "core/config/config.hpp"
#include "core/store/config_toml.hpp"

// Everything that reads or writes a configuration file. Nothing here logs or locks: callers keep the saves of
// one file in sequence.
namespace trevale {

struct ConfigStoreError {
    enum class Kind : std::uint8_t { Io, Parse, Serialize, Validation };

    Kind kind = Kind::Io;
    Path path;           // of Io and Parse
    std::string source;  // the text of the underlying error, or of all the broken rules
};

std::string to_string(const ConfigStoreError& error);

template <class T = void>
using StoreResult = std::expected<T, ConfigStoreError>;

// Reads and validates.
StoreResult<LoadedConfig> load_config_file(const Path& path);
StoreResult<Config> load_config(const Path& path);

// Validates and writes, keeping the file's comments and whatever in it this version does not know. A file
// that does not load, or that cannot be edited to hold the configuration and is replaced whole, is set aside
// first, as read, unless a file beside it holds exactly its bytes. After a failure the file is as it was.
StoreResult<> save_config_file(const Path& path, const Config& config);

// The same, but an existing file is replaced whole.
StoreResult<> export_config_to_file(const Path& path, const Config& config);

// Copies the file to "<name>.invalido-<stamp>" beside it, or to "<name>.invalido-<stamp>_02" and so on when
// that is taken, and gives the copy's path.
StoreResult<Path> set_aside_invalid_config_file(const Path& path, std::string_view stamp);

// A reader sees the old content or the new, never a part of it, even after a power cut.
StoreResult<> write_file_atomically(const Path& path, std::string_view bytes);

}  // namespace trevale
