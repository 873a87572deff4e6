#include "base/file.hpp"

#include "base/text.hpp"

namespace trevale {

IoResult<std::string> read_file(const Path& path) {
    const auto file = File::open(path, File::Mode::Read);
    if (!file) return std::unexpected(file.error());
    return file->read_to_end();
}

IoResult<std::string> read_text_file(const Path& path) {
    auto bytes = read_file(path);
    if (bytes && !is_valid_utf8(*bytes)) {
        return std::unexpected(IoError{IoError::Kind::InvalidData, 0, "o arquivo não é texto UTF-8 válido"});
    }
    return bytes;
}

IoResult<> write_file(const Path& path, std::string_view bytes) {
    const auto file = File::open(path, File::Mode::Truncate);
    if (!file) return std::unexpected(file.error());
    return file->write_all(bytes);
}

bool path_exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace trevale
