#pragma once

#include <expected>
#include <string>

#include "core/config/config.hpp"

namespace trevale {

// `current` with the changes that lead from `base` to `edited`. Where both changed a setting the edit wins,
// and a list counts as one setting. Fails with the JSON reader's text when the mixture cannot be read.
std::expected<Config, std::string> merge_config(const Config& base, const Config& edited,
                                                const Config& current);

}  // namespace trevale
