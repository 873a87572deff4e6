#pragma once

#include <string>

namespace trevale::tempo {

// Why a rotation could not be planned.
struct TempoError {
    enum class Kind { InvalidParams, Infeasible, InvalidSpec };

    Kind kind;
    std::string text;

    bool operator==(const TempoError&) const = default;
};

std::string to_string(const TempoError& error);

}  // namespace trevale::tempo
