#include "win32/calibration_overlay/outcome.hpp"

#include <cstddef>

namespace trevale {

std::string debug_text(CalibrationKind kind) {
    constexpr std::array names{"ScreenAndTile", "GuildDailyRenew", "GuildDailyConfirm", "CompositePoint"};
    return names.at(static_cast<std::size_t>(kind));
}

}  // namespace trevale
