#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "app/engine/engine_handle.hpp"
#include "base/text.hpp"
#include "tests/core/config/input_literals.hpp"
#include "tests/support/portable/log_capture.hpp"
#include "tests/support/portable/scratch_folder.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "tests/support/simulated_overlays.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale::test {

// F1 plays Q, W, E, with no post-combo. F2 is the lure, F3 the guild daily, F4 the next mode and F5 the
// resync. The controller is off.
inline Config playable_config() {
    Config config;
    config.general.use_controller = false;
    config.target_window.title = WindowSpec{}.title;
    config.utility_keys.pokestop_key = chord("Q");
    config.utility_keys.medicine_key = chord("W");
    config.utility_keys.combo_key = chord("E");
    config.bindings.hotkeys = {{HotkeySlot::PrimaryAction, shortcut("F1")},
                               {HotkeySlot::LureToggle, shortcut("F2")},
                               {HotkeySlot::GuildDaily, shortcut("F3")},
                               {HotkeySlot::CycleMode, shortcut("F4")},
                               {HotkeySlot::Resync, shortcut("F5")}};
    return config;
}

// Stands in for the shell, and notes what the engine tells it.
class ShellRecorder {
public:
    ShellCallbacks callbacks() {
        return {
            .config_updated =
                [this](const ConfigSnapshot& saved) { note("config " + std::to_string(saved.revision)); },
            .hotkey_captured = [this](const std::string& text) { note("captured " + text); },
            .hotkey_capture_cancelled = [this] { note("capture cancelled"); },
            .calibration_finished =
                [this](const CalibrationResult& result) { note("calibration finished", result); },
            .controller_switched = [this](bool on) { note(on ? "controller on" : "controller off"); },
            .open_settings_window = [this] { note("open settings"); },
            .restore_settings_window = [this] { note("restore settings"); },
            .request_quit = [this](std::string_view source) { note("quit " + std::string(source)); },
        };
    }

    // Everything since the last call: "config 1, calibration finished, restore settings".
    std::string heard() {
        settle();
        const std::scoped_lock lock(mutex_);
        return std::exchange(heard_, {});
    }

    CalibrationResult last_calibration() {
        settle();
        const std::scoped_lock lock(mutex_);
        return calibration_;
    }

private:
    void note(const std::string& what, const std::optional<CalibrationResult>& calibration = std::nullopt) {
        const std::scoped_lock lock(mutex_);
        heard_ += (heard_.empty() ? "" : ", ") + what;
        if (calibration) calibration_ = *calibration;
    }

    std::mutex mutex_;
    std::string heard_;
    CalibrationResult calibration_;
};

struct WatchedWindow {
    SimulatedDesktop* desktop = nullptr;
    WindowId id{};

    std::string saw() const { return desktop->saw(id); }
    std::string saw_in_full() const { return desktop->saw_in_full(id); }
};

// The whole engine on the simulated desktop, with the game in front of one other window. A test edits
// `config`, and the engine starts with it at the first use. Times count from then.
class EngineRig {
public:
    EngineRig() { desktop.focus(game.id); }

    // The player's steps, each at its time in milliseconds: "F1 @0, focus other @30". A step is a shortcut,
    // "hold <key>", "release <key>", "focus game", "focus other", "minimise game", "close game" or
    // "open game". The engine then runs on until `end`, or else for five more seconds.
    void play(std::string_view script, std::optional<Duration> end = std::nullopt) {
        engine();
        while (!script.empty()) {
            const auto step = script.substr(0, script.find(','));
            script.remove_prefix(std::min(script.size(), step.size() + 1));
            const auto at = step.rfind('@');
            run_until(from_ms(std::stoull(std::string(step.substr(at + 1)))));
            perform(trim(step.substr(0, at)));
        }
        run_until(end.value_or(Clock::now() - origin_ + 5s));
    }

    void perform(std::string_view step) {
        if (step.starts_with("hold ")) {
            desktop.key_down(step.substr(5));
        } else if (step.starts_with("release ")) {
            desktop.key_up(step.substr(8));
        } else if (step.starts_with("focus ")) {
            desktop.focus(step.ends_with("game") ? game.id : other.id);
        } else if (step == "minimise game") {
            desktop.minimise(game.id);
        } else if (step == "close game") {
            desktop.close_window(game.id);
        } else if (step == "open game") {
            game.id = desktop.open_window();
            desktop.focus(game.id);
        } else {
            desktop.press(step);
        }
    }

    void run_until(Duration time) {
        engine();
        advance_to(origin_ + time);
    }

    // Forgets what the windows saw, and counts the time from now.
    void restart_transcript() {
        desktop.forget();
        origin_ = Clock::now();
    }

    EngineHandle& engine() {
        if (!engine_) {
            auto started = start_engine();
            if (!started) throw std::runtime_error(to_string(started.error()));
            engine_ = std::move(*started);
            settle();
            restart_transcript();
        }
        return *engine_;
    }

    Win32Result<std::unique_ptr<EngineHandle>> start_engine() {
        config.sync_combo_step_keys();
        return EngineHandle::start(paths, {config, startup_warning}, shell.callbacks());
    }

    // Saves an edit of the configuration in force, as the settings page does.
    template <class Edit>
    SaveResult save(Edit edit) {
        const Config base = saved_config();
        Config edited = base;
        edit(edited);
        auto saved = engine().save_and_apply_config(edited, base);
        settle();
        return saved;
    }

    Config saved_config() { return engine().store().snapshot().config; }

    // What the heads-up display shows now.
    HudState hud() {
        engine();
        settle();
        return hud_state().value();
    }

    ScratchFolder folder;
    AppPaths paths{folder.path(), folder / "trevale.toml", folder / "logs"};
    LogCapture log;
    SimulatedDesktop desktop;
    WatchedWindow game{&desktop, desktop.open_window()};
    WatchedWindow other{&desktop, desktop.open_window({"Notas", "Notepad", "C:\\notepad.exe", 5000})};
    ShellRecorder shell;
    Config config = playable_config();
    std::optional<std::string> startup_warning;

private:
    Instant origin_;
    std::unique_ptr<EngineHandle> engine_;
};

class EngineFixture : public testing::Test, public EngineRig {};

}  // namespace trevale::test
