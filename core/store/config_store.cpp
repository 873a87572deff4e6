#include "core/store/config_store.hpp"

#include <atomic>
#include <concepts>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/process.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

using Kind = ConfigStoreError::Kind;

// With the process id, it keeps concurrent writers off each other's temporary files.
std::atomic<std::uint64_t> temp_file_counter = 0;

std::unexpected<ConfigStoreError> io_failure(const Path& path, const IoError& error) {
    return std::unexpected(ConfigStoreError{Kind::Io, path, to_string(error)});
}

StoreResult<> check_rules(const Config& config) {
    const auto checked = config.validate();
    if (checked) return {};
    std::vector<std::string> messages;
    for (const auto& issue : checked.error()) messages.push_back(to_string(issue));
    return std::unexpected(ConfigStoreError{Kind::Validation, {}, join(messages, "; ")});
}

// A name that is not valid text has no faithful text form, so its siblings take a plain one.
Path sibling_with_suffix(const Path& path, std::string_view suffix) {
    auto name = path_text(path.filename());
    if (!path.has_filename() || !is_valid_utf8(name) || path_from_utf8(name) != path.filename()) {
        name = "config.toml";
    }
    return path.parent_path() / path_from_utf8(name + std::string(suffix));
}

IoResult<> write_to_device(const Path& path, std::string_view bytes) {
    const auto file = File::open(path, File::Mode::Truncate);
    if (!file) return std::unexpected(file.error());
    if (auto written = file->write_all(bytes); !written) return written;
    return file->sync();
}

StoreResult<> write_and_rename(const Path& temporary, const Path& target, std::string_view bytes) {
    if (const auto done = write_to_device(temporary, bytes); !done) {
        return io_failure(temporary, done.error());
    }
    if (const auto done = replace_file(temporary, target); !done) return io_failure(target, done.error());
    return {};
}

StoreResult<> write_toml(const Path& path, const std::expected<std::string, std::string>& text) {
    if (!text) return std::unexpected(ConfigStoreError{Kind::Serialize, {}, text.error()});
    return write_file_atomically(path, *text);
}

// False when the program, were it to start on this file now, would run on the defaults.
bool loads_as_config(std::string_view bytes) {
    if (!is_valid_utf8(bytes)) return false;
    const auto loaded = parse_config_text(bytes);
    return loaded && loaded->config.validate();
}

// Windows lists a file in the case in which it was named, which need not be the case in which it is opened.
// What cannot be told apart from the file is no copy of it.
bool may_be_the_file(const Path& entry, const Path& path) {
    std::error_code unknown;
    return std::filesystem::equivalent(entry, path, unknown) || unknown;
}

// A copy made before may have been moved back or deleted since, so only what is there now counts.
bool held_beside(const Path& path, std::string_view bytes) {
    const auto folder = path.has_parent_path() ? path.parent_path() : Path(".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unread;
        if (!entry->is_regular_file(unread) || entry->file_size(unread) != bytes.size() ||
            may_be_the_file(entry->path(), path)) {
            continue;
        }
        if (const auto other = read_file(entry->path()); other && *other == bytes) return true;
    }
    return false;
}

// Writes over no file, and leaves behind no part of a copy that could pass for the whole.
IoResult<> write_new_file(const Path& path, std::string_view bytes) {
    IoResult<> written;
    {
        const auto file = File::open(path, File::Mode::CreateNew);
        if (!file) return std::unexpected(file.error());
        written = file->write_all(bytes);
    }
    if (!written) std::ignore = delete_file(path);
    return written;
}

// Two files set aside within one second, by two saves or a start and a save, must not share a copy.
template <std::invocable<const Path&> Copy>
StoreResult<Path> set_aside(const Path& path, std::string_view stamp, const Copy& copy_to) {
    for (int number = 1;; ++number) {
        auto copy = sibling_with_suffix(path, number == 1 ? fmt::format(".invalido-{}", stamp)
                                                          : fmt::format(".invalido-{}_{:02}", stamp, number));
        const IoResult<> copied = copy_to(copy);
        if (copied) return copy;
        if (copied.error().kind != IoError::Kind::AlreadyExists) return io_failure(copy, copied.error());
    }
}

}  // namespace

std::string to_string(const ConfigStoreError& error) {
    const auto path = path_text(error.path);
    switch (error.kind) {
        case Kind::Io: return fmt::format("falha de I/O em '{}': {}", path, error.source);
        case Kind::Parse: return fmt::format("falha ao interpretar TOML em '{}': {}", path, error.source);
        case Kind::Serialize: return "falha ao serializar configuração em TOML: " + error.source;
        case Kind::Validation: return "configuração inválida: " + error.source;
    }
    std::unreachable();
}

StoreResult<LoadedConfig> load_config_file(const Path& path) {
    const auto text = read_text_file(path);
    if (!text) return io_failure(path, text.error());
    auto loaded = parse_config_text(*text);
    if (!loaded) return std::unexpected(ConfigStoreError{Kind::Parse, path, loaded.error()});
    if (const auto valid = check_rules(loaded->config); !valid) return std::unexpected(valid.error());
    return std::move(*loaded);
}

StoreResult<Config> load_config(const Path& path) {
    auto loaded = load_config_file(path);
    if (!loaded) return std::unexpected(loaded.error());
    return std::move(loaded->config);
}

StoreResult<> save_config_file(const Path& path, const Config& config) {
    if (auto valid = check_rules(config); !valid) return valid;
    const auto existing = read_file(path);
    if (!existing) {
        if (existing.error().kind == IoError::Kind::NotFound) return write_toml(path, to_toml_string(config));
        // A file that is merely out of reach, under a passing lock say, still holds the player's own lines.
        return io_failure(path, existing.error());
    }
    // A file that is not TOML, or not even text, would defy the edit at every save: it makes way for a fresh
    // one.
    std::expected<std::string, std::string> edited = std::unexpected("");
    if (is_valid_utf8(*existing)) edited = carry_over_unknown_items(*existing, config);
    const auto text = edited ? edited : to_toml_string(config);
    if (!text) return std::unexpected(ConfigStoreError{Kind::Serialize, {}, text.error()});
    // Settings that the program could not load, or lines that a fresh file drops, are the player's alone. The
    // copy holds the bytes judged here, which the file may no longer hold.
    if ((!edited || !loads_as_config(*existing)) && !held_beside(path, *existing)) {
        const auto copy =
            set_aside(path, local_timestamp(), [&](const Path& to) { return write_new_file(to, *existing); });
        if (!copy) return std::unexpected(copy.error());
    }
    return write_file_atomically(path, *text);
}

StoreResult<> export_config_to_file(const Path& path, const Config& config) {
    if (auto valid = check_rules(config); !valid) return valid;
    return write_toml(path, to_toml_string(config));
}

StoreResult<Path> set_aside_invalid_config_file(const Path& path, std::string_view stamp) {
    return set_aside(path, stamp, [&](const Path& to) { return duplicate_file(path, to); });
}

StoreResult<> write_file_atomically(const Path& path, std::string_view bytes) {
    if (const auto folder = path.parent_path(); !folder.empty()) {
        if (const auto created = create_folders(folder); !created) return io_failure(folder, created.error());
    }
    const auto temporary =
        sibling_with_suffix(path, fmt::format(".tmp.{}.{}", process_id(), temp_file_counter++));
    auto written = write_and_rename(temporary, path, bytes);
    if (!written) std::ignore = delete_file(temporary);
    return written;
}

}  // namespace trevale
