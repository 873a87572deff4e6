#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/config/config.hpp"

namespace trevale {

// The configuration in force. Revisions of different sessions cannot be compared.
struct ConfigSnapshot {
    std::uint64_t revision = 0;  // the number of saves since the program started
    Config config;
    std::string session;  // names this run of the program
};
BOOST_DESCRIBE_STRUCT(ConfigSnapshot, (), (revision, config, session))

}  // namespace trevale
