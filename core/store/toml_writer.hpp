#pragma once

#include <span>
#include <string>

#include "core/store/toml_parser.hpp"
#include "core/store/value.hpp"

namespace trevale {

// The values given to these functions hold only what a setting can be: booleans, signed integers, texts, and
// lists and tables of them. Lines end in a line feed.

// Whether the value is written under headers: a table, or a list of one table or more.
bool is_toml_section(const Value& value);

// The keys joined by dots, each in quotes where TOML needs them.
std::string toml_key(std::span<const std::string> keys);

// The value on one line.
std::string toml_inline(const Value& value);

// The value as it stands after `key = `: like `toml_inline`, but a longer list gets a line an element.
std::string toml_value(const Value& value);

// The sections of a value for which `is_toml_section` holds, with an empty line before every header.
std::string toml_sections(const KeyPath& path, const Value& value);

std::string toml_document(const Value::Table& root);

}  // namespace trevale
