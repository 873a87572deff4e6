#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/store/value.hpp"

// The adapter between JSON and the tree that records are read from and written to.
namespace trevale {

// Containers nested far deeper than any record come out empty.
Value value_of(const nlohmann::json& json);

nlohmann::json json_of(const Value& value);

// Compact text with the keys in the tree's order. A number that is not finite is null.
std::string json_text(const Value& value);

}  // namespace trevale
