/*
 * Ties the generic record templates to Config, so that code which converts a configuration needs
 * neither of their headers.
 */
#include "core/store/config_value.hpp"

#include "core/store/record_reader.hpp"
#include "core/store/record_writer.hpp"

namespace trevale {

template Value to_value(const Config&);

Value config_to_value(const Config& config) {
    return to_value(config);
}

std::expected<Config, ReadError> config_from_value(const Value& value, Dialect dialect) {
    return from_value<Config>(value, dialect);
}

}  // namespace trevale
