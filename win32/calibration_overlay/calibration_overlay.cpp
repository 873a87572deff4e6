#include "win32/calibration_overlay/calibration_overlay.hpp"

#include <utility>

namespace trevale {

Win32Result<std::unique_ptr<CalibrationOverlay>> CalibrationOverlay::spawn(CalibrationKind kind,
                                                                           ClientRect client,
                                                                           Sender<FilmOutcome> results) {
    if (client.width < 1 || client.height < 1) {
        return win32_failure(
            Win32Error::Api{"CalibrationOverlay", "área cliente da janela-alvo inválida para calibração"});
    }
    return open(kind, client, std::move(results));
}

}  // namespace trevale
