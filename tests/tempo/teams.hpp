/*
 * Converts default-constructed team profiles into rotation specs, so a test can start from the
 * profile defaults.
 */
#pragma once

#include "tempo/from_config.hpp"

namespace trevale::test {

inline tempo::RotationSpec222 default_222() {
    return tempo::rotation222_spec_from_profile(TeamProfile222{});
}

inline tempo::RotationSpec15 default_15() {
    return tempo::rotation15_spec_from_profile(TeamProfile15{});
}

}  // namespace trevale::test
