// Any document is read or refused, and no address in it can break out of the request line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/update/feed.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevale;
    const auto manifest = FeedManifest::parse({reinterpret_cast<const char*>(data), size});
    if (!manifest) return 0;
    if (AppVersion::parse(manifest->version) != manifest->precedence) std::abort();
    manifest->entry_for("nsis");
    for (const auto& [platform, entry] : manifest->platforms) {
        const auto is_visible = [](char c) { return c > ' ' && c <= '~'; };
        if (!std::ranges::all_of(entry.url.host + entry.url.target, is_visible)) std::abort();
    }
    return 0;
}
