#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trevale {

// The two formats differ in a few of the spellings they accept.
enum class Dialect : std::uint8_t { Toml, Json };

// Why a tree does not read as a record.
struct ReadError {
    std::string message;
    std::vector<std::string> path;  // the keys that lead to the failing value
    // Of the innermost value around the failure whose line is known; 0 when none is.
    std::size_t line = 0;
};

}  // namespace trevale
