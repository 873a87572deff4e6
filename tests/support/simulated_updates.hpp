#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/clock.hpp"

namespace trevale::test {

// What the native build has in place of the network and of starting a program. It has no lock: touch it
// while the program is parked.
struct SimulatedUpdates {
    struct Resource {
        std::string body;
        std::uint32_t status = 200;
        Duration pause_per_byte{};
    };

    std::map<std::string, Resource> served;  // by path; any other is a 404
    bool disk_is_full = false;
    bool shell_refuses = false;

    std::vector<std::string> requested;
    std::vector<std::string> started;  // each program's bytes
};

SimulatedUpdates& simulated_updates();

}  // namespace trevale::test
