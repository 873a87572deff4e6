// Any text either loads or is refused, and what loads can be validated and written again.
#include <cstdint>
#include <cstdlib>

#include "core/store/config_toml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = trevale::parse_config_text({reinterpret_cast<const char*>(data), size});
    if (!loaded) return 0;
    std::ignore = loaded->config.validate();
    std::ignore = loaded->trims.notice_text();
    if (!trevale::to_toml_string(loaded->config)) std::abort();
    return 0;
}
