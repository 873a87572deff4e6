#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/window_info.hpp"

namespace trevale {

// The criteria that pick the game among the top-level windows. A blank criterion is not applied.
struct TargetWindowConfig {
    std::string title;
    std::string executable_path;  // a whole path, or a file name alone
    std::string class_name;

    bool is_set() const;

    // From 2 to 10, higher being a better match; none when the window is not the game.
    std::optional<std::uint8_t> match_score(const WindowInfo& window) const;

    bool operator==(const TargetWindowConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(TargetWindowConfig, (), (title, executable_path, class_name))

}  // namespace trevale
