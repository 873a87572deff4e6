#pragma once

#include <expected>

#include "core/config/config.hpp"
#include "core/store/read_error.hpp"
#include "core/store/value.hpp"

namespace trevale {

// The generic reader and writer, compiled once for the whole configuration.

Value config_to_value(const Config& config);

// Does not validate.
std::expected<Config, ReadError> config_from_value(const Value& value, Dialect dialect);

}  // namespace trevale
