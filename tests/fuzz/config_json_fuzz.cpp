// Any JSON either reads as a configuration or is refused, and what reads survives being written.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/json/config_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    const auto config = trevale::config_from_json(json);
    if (config && trevale::config_from_json(trevale::to_json_value(*config)) != config) std::abort();
    return 0;
}
