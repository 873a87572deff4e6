#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/config_store.hpp"
#include "tests/support/portable/scratch_folder.hpp"

namespace trevale {
namespace {

// Whoever opens a file under a write lease waits until the holder lets go, which the holder can see.
class Lease {
public:
    explicit Lease(const Path& path)
        : notice_(std::signal(SIGIO, SIG_IGN)), descriptor_(::open(path.c_str(), O_RDONLY)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
        ::close(descriptor_);
        std::signal(SIGIO, notice_);
    }

    bool take() const { return descriptor_ >= 0 && ::fcntl(descriptor_, F_SETLEASE, F_WRLCK) == 0; }
    bool is_wanted() const { return ::fcntl(descriptor_, F_GETLEASE) != F_WRLCK; }

private:
    decltype(SIG_IGN) notice_;  // the signal by which the kernel tells the holder
    int descriptor_;
};

// The player, a sync client or an editor may put another file in place while a save is under way. What the
// save judged, and edited or dropped, is what its copy must hold.
TEST(ConfigFileReplacedDuringASave, IsCopiedAsItWasRead) {
    const test::ScratchFolder folder;
    const auto path = folder / "trevale.toml";
    const std::string judged = "[general # meu\n";
    ASSERT_TRUE(write_file(path, judged));
    // Before a copy, the save reads each file beside of the same size, in search of a copy made before.
    const auto beside = folder / "notas.txt";
    ASSERT_TRUE(write_file(beside, std::string(judged.size(), '.')));

    StoreResult<> saved;
    std::jthread saving;
    {
        const Lease lease(beside);
        ASSERT_TRUE(lease.take());
        saving = std::jthread([&] { saved = save_config_file(path, {}); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!lease.is_wanted() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(lease.is_wanted());
        ASSERT_TRUE(write_file(folder / "outro.toml", "[outro]\n"));
        ASSERT_TRUE(replace_file(folder / "outro.toml", path));
    }
    saving.join();
    ASSERT_TRUE(saved) << to_string(saved.error());

    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (path_text(entry.path().filename()).contains(".invalido-")) {
            copies.push_back(read_file(entry.path()).value());
        }
    }
    EXPECT_EQ(copies, std::vector{judged});
    EXPECT_EQ(load_config(path).value(), Config{});
}

}  // namespace
}  // namespace trevale
