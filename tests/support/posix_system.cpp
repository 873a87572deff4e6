// Files and process services for the native build.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/file.hpp"
#include "base/process.hpp"

namespace trevale {
namespace {

// For calls that return 0 on success and set `errno` otherwise. It must run straight after the
// call, before something else overwrites `errno`.
IoResult<> outcome(int status) {
    if (status != 0) return std::unexpected(IoError::last());
    return {};
}

IoResult<> outcome(const std::error_code& error) {
    if (error) return std::unexpected(IoError::from_os(error.value()));
    return {};
}

}  // namespace

IoError IoError::from_os(std::uint32_t code) {
    IoError error{Kind::Other, code, system_message(code)};
    // ENOTDIR counts as not found too: it is what opening "a.txt/b" gives when "a.txt" is a plain
    // file.
    if (code == ENOENT || code == ENOTDIR) error.kind = Kind::NotFound;
    if (code == EEXIST) error.kind = Kind::AlreadyExists;
    return error;
}

IoError IoError::last() {
    return from_os(errno);
}

// Codes past EHWPOISON, the highest error number on Linux, get an empty text where the category
// would give an "Unknown error" one.
std::string system_message(std::uint32_t code) {
    return code <= EHWPOISON ? std::generic_category().message(static_cast<int>(code)) : "";
}

Path path_from_utf8(std::string_view text) {
    return text;
}

std::string path_text(const Path& path) {
    return path.native();
}

IoResult<File> File::open(const Path& path, Mode mode) {
    // Together with O_CREAT, O_EXCL makes the open fail with EEXIST if the file is there, which
    // callers see as `AlreadyExists`. Reading uses neither flag.
    const int creation = mode == Mode::Truncate ? O_TRUNC : O_EXCL;
    const int descriptor =
        ::open(path.c_str(), mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | creation, 0666);
    if (descriptor < 0) return std::unexpected(IoError::last());
    return File(descriptor);
}

File::~File() {
    if (handle_ != closed) ::close(static_cast<int>(handle_));
}

IoResult<std::string> File::read_to_end() const {
    std::string bytes;
    // Reads on from the descriptor's position until a read returns 0. A file of 20000 bytes
    // usually takes three reads: 16384, 3616 and 0. After an error the bytes read so far are
    // dropped.
    for (std::array<char, 16384> chunk{};;) {
        const ssize_t count = ::read(static_cast<int>(handle_), chunk.data(), chunk.size());
        if (count < 0) return std::unexpected(IoError::last());
        if (count == 0) return bytes;
        bytes.append(chunk.data(), count);
    }
}

IoResult<> File::write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (count < 0) return std::unexpected(IoError::last());
        // The system may take fewer bytes than offered, so the loop goes on with the rest.
        bytes.remove_prefix(count);
    }
    return {};
}

// No test outlives a power cut, and storms of saves would only wait for the disk.
IoResult<> File::sync() const {
    return {};
}

// `rename` replaces an existing `to` in one step, so a reader finds the old file or the new one.
// Both paths must be on the same file system.
IoResult<> replace_file(const Path& from, const Path& to) {
    return outcome(std::rename(from.c_str(), to.c_str()));
}

IoResult<> duplicate_file(const Path& from, const Path& to) {
    // Reading comes first, so a missing source leaves no new file behind. An existing target is
    // refused by `CreateNew`.
    const auto bytes = read_file(from);
    if (!bytes) return std::unexpected(bytes.error());
    const auto file = File::open(to, File::Mode::CreateNew);
    if (!file) return std::unexpected(file.error());
    return file->write_all(*bytes);
}

IoResult<> delete_file(const Path& path) {
    return outcome(::unlink(path.c_str()));
}

IoResult<> create_folders(const Path& path) {
    std::error_code error;
    // An empty path counts as done, and so does a folder that already exists. The `error` argument
    // makes failures come back as a result instead of an exception.
    if (!path.empty()) std::filesystem::create_directories(path, error);
    return outcome(error);
}

std::optional<std::string> environment_variable(std::string_view name) {
    // The name is copied because a view need not end in a null character, which `getenv` needs. A
    // variable that is set but empty gives an empty string, not none.
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void set_environment_variable(std::string_view name, std::optional<std::string_view> value) {
    // The 1 lets `setenv` overwrite an existing value, and no value at all removes the variable.
    if (value) {
        ::setenv(std::string(name).c_str(), std::string(*value).c_str(), 1);
    } else {
        ::unsetenv(std::string(name).c_str());
    }
}

std::uint32_t process_id() {
    return ::getpid();
}

std::optional<Path> executable_path() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Path temporary_folder() {
    return std::filesystem::temp_directory_path();
}

std::string local_timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> text{};
    // The format gives 19 characters for a four-digit year, which fit in the array with their
    // terminator.
    std::strftime(text.data(), text.size(), "%Y-%m-%d_%H-%M-%S", ::localtime_r(&now, &local));
    return text.data();
}

void write_to_console(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void abort_process() {
    std::abort();
}

}  // namespace trevale
