#pragma once

#include <memory>

#include "base/channel.hpp"
#include "core/geometry.hpp"
#include "win32/calibration_overlay/outcome.hpp"
#include "win32/error.hpp"

namespace trevale {

// The film on which the player marks points of the game's picture, on the thread
// "trevale-calibration-overlay". It closes by itself once it has an outcome.
class CalibrationOverlay {
public:
    // Lays the film over `client` and gives it the keyboard. Once open, it sends exactly one outcome on
    // `results`; a film that fails to open sends none.
    static Win32Result<std::unique_ptr<CalibrationOverlay>> spawn(CalibrationKind kind, ClientRect client,
                                                                  Sender<FilmOutcome> results);

    // Cancels a film that is still open, and joins its thread.
    ~CalibrationOverlay();

private:
    struct Window;

    CalibrationOverlay();
    static Win32Result<std::unique_ptr<CalibrationOverlay>> open(CalibrationKind kind, ClientRect client,
                                                                 Sender<FilmOutcome> results);

    std::unique_ptr<Window> window_;
};

}  // namespace trevale
