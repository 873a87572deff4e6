/*
 * Builds the default pairs and trios, with numbered names and times that drop by 2000 ms from one
 * entry to the next.
 */
#include "core/config/profiles.hpp"

namespace trevale {
namespace {

Pair222Profile numbered_pair(const std::string& number, std::uint64_t tank_cd_ms,
                             std::uint64_t secondary_cd_ms) {
    // The two minimum times are not named and keep their default of 0. Designated initializers
    // must follow the order of the struct's members.
    return {.name = "Time " + number,
            .tank_name = "Tank " + number,
            .tank_cd_ms = tank_cd_ms,
            .secondary_name = "Secundário " + number,
            .secondary_cd_ms = secondary_cd_ms};
}

Trio15Profile numbered_trio(const std::string& number, std::uint64_t opener_cd_ms,
                            std::uint64_t finisher_cd_ms) {
    // Starts from a default trio, so the skills, the waits and the empty guest skill come from the
    // initializers in Trio15Profile.
    Trio15Profile trio;
    trio.name = "Time " + number;
    trio.opener_name = "Abre " + number;
    trio.opener_cd_ms = opener_cd_ms;
    trio.middle_name = "Meio " + number;
    trio.finisher_name = "Finaliza " + number;
    trio.finisher_cd_ms = finisher_cd_ms;
    return trio;
}

}  // namespace

std::array<Pair222Profile, 3> default_pairs() {
    return {numbered_pair("1", 50000, 48000), numbered_pair("2", 48000, 46000),
            numbered_pair("3", 46000, 44000)};
}

std::array<Trio15Profile, 2> default_trios() {
    return {numbered_trio("1", 50000, 48000), numbered_trio("2", 48000, 46000)};
}

}  // namespace trevale
