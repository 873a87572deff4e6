#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "app/update/url.hpp"
#include "base/clock.hpp"

namespace trevale {

struct TimeLimit {
    enum class Over : std::uint8_t { WholeExchange, EachSilence };

    Duration length;
    Over over;
};

struct Fetched {
    std::uint32_t status = 0;  // from 200 to 299
    std::string body;
};

// One GET, read whole into memory. Any other status and a body shorter than announced are failures.
std::expected<Fetched, std::string> fetch(const Url& url, std::string_view accept, TimeLimit limit);

}  // namespace trevale
