#pragma once

#include <atomic>
#include <string>

#include "base/file.hpp"
#include "base/process.hpp"

namespace trevale::test {

// An empty folder that is removed afterwards. Its name has accents and a space, as users' folders do.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> count{0};
        const std::string number = std::to_string(process_id()) + "-" + std::to_string(++count);
        path_ = temporary_folder() / path_from_utf8("trevale ação-" + number);
        remove();
        create_folders(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove(); }

    const Path& path() const { return path_; }
    Path operator/(std::string_view name) const { return path_ / path_from_utf8(name); }

private:
    void remove() const {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    Path path_;
};

}  // namespace trevale::test
