// Feeds a fuzz target the files of its seed folder, in builds that have no libFuzzer.
#include <cstdint>
#include <cstdio>

#include "base/file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const std::string seed = trevale::read_file(entry.path()).value();
        std::printf("%s\n", entry.path().c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        ++seeds;
    }
    return seeds > 0 ? 0 : 1;
}
