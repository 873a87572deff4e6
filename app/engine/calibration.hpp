#pragma once

#include <expected>
#include <memory>
#include <mutex>
#include <string>

#include "app/engine/engine_state.hpp"
#include "app/engine/shell_callbacks.hpp"
#include "app/sequencer/dispatcher.hpp"
#include "win32/calibration_overlay/calibration_overlay.hpp"
#include "win32/hooks/hook_thread.hpp"
#include "win32/window_tracker/window_tracker.hpp"

namespace trevale {

// Opens the calibration film over the game, one at a time. Its outcome goes to the coordinator.
class Calibration {
public:
    struct Context {
        EngineState& engine;
        const ShellCallbacks& shell;
        const WindowTracker& tracker;
        HookThread& hooks;
        ActionDispatcher& dispatcher;
        Sender<FilmOutcome> results;
    };

    explicit Calibration(Context context) : context_(std::move(context)) {}

    // Success means that the film is open. The error is for the player.
    std::expected<void, std::string> start(CalibrationKind kind);
    void close_film();

private:
    std::expected<void, std::string> open_film(CalibrationKind kind, WindowId game);
    void replace_film(std::unique_ptr<CalibrationOverlay> film);

    Context context_;
    std::mutex mutex_;
    std::unique_ptr<CalibrationOverlay> film_;  // the last one opened, which may have ended
};

// While set, shortcuts pass through to the game and the controller is ignored.
void set_calibrating(EngineState& engine, HookThread& hooks, bool calibrating);

// Puts what the film captured into the configuration. A composite action's point has no place there.
void write_calibration(const FilmCapture& capture, Config& config);

// Tells the player what was captured and what to do next.
std::string calibration_message(const FilmCapture& capture);

}  // namespace trevale
