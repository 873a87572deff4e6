/*
 * Starts, owns and stops the engine's threads. The channels are made first, then the window
 * tracker, the hooks, the key sender and the dispatcher, and after them the store, the
 * calibration, the display and the two loops. The coordinator's thread comes last, since it takes
 * over the receivers and the display. The first failure ends the start. Shutting down ends all
 * activity first, then joins the two loops, and stops the dispatcher only after them.
 */
#include "app/engine/engine_handle.hpp"

#include <utility>

#include "app/engine/input_loop/input_loop.hpp"
#include "base/log.hpp"
#include "win32/key_sender/shut_off.hpp"
#include "win32/shell.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine"};

template <class Message>
void connect(Sender<Message>& sender, Receiver<Message>& receiver, std::size_t capacity) {
    auto ends = make_channel<Message>(capacity);
    sender = std::move(ends.sender);
    receiver = std::move(ends.receiver);
}

CoordinatorChannels<Sender> connect_to(CoordinatorChannels<Receiver>& inbox) {
    CoordinatorChannels<Sender> senders;
    connect(senders.window_events, inbox.window_events, 32);
    connect(senders.hook_events, inbox.hook_events, 32);
    connect(senders.hud_requests, inbox.hud_requests, 16);
    connect(senders.coordinator_wake, inbox.coordinator_wake, 32);
    connect(senders.indicator_moves, inbox.indicator_moves, 8);
    connect(senders.mode_cycle_requests, inbox.mode_cycle_requests, 8);
    connect(senders.calibration_results, inbox.calibration_results, 8);
    // One place is enough, because only the first call of `shutdown` sends this message.
    connect(senders.engine_shutdown, inbox.engine_shutdown, 1);
    return senders;
}

// Moves what was started into its place, or passes the failure on.
template <class T>
Win32Result<> keep(T& place, Win32Result<T> started) {
    // On a failure `place` keeps what it held.
    if (!started) return std::unexpected(started.error());
    place = std::move(*started);
    return {};
}

}  // namespace

Win32Result<std::unique_ptr<EngineHandle>> EngineHandle::start(AppPaths paths, const StartupConfig& startup,
                                                               ShellCallbacks shell) {
    // The channels exist before any service, so an early event can wait in its channel until the
    // coordinator starts to read.
    CoordinatorChannels<Receiver> inbox;
    // The constructor is private, which rules out `std::make_unique`.
    std::unique_ptr<EngineHandle> engine(
        new EngineHandle(std::move(paths), startup, std::move(shell), connect_to(inbox)));

    auto started = engine->start_services(startup.config);
    if (started) {
        started = engine->start_loops(ConfigFile(engine->paths_.config_path, startup.copy_aside_first),
                                      std::move(inbox));
    }
    if (!started) return std::unexpected(started.error());

    logger.info("motor Trevale Macro iniciado", {{"config", engine->paths_.config_path}});
    return engine;
}

// `state_` gets a copy of a sender in `senders_`, so `senders_` has to stay declared above it.
EngineHandle::EngineHandle(AppPaths paths, const StartupConfig& startup, ShellCallbacks shell,
                           CoordinatorChannels<Sender> senders)
    : paths_(std::move(paths)),
      shell_(std::move(shell)),
      running_without_admin_(!is_process_elevated()),
      senders_(std::move(senders)),
      state_(startup.config, startup.startup_warning, senders_.coordinator_wake) {}

EngineHandle::~EngineHandle() {
    // The coordinator's thread is started last, so if it is joinable the start went through and
    // `shutdown` may use every service. After a completed shutdown it has been joined, and this is
    // skipped.
    if (coordinator_thread_.joinable()) shutdown();
    state_.shutting_down = true;  // ends the threads of a start that failed half-way
}

// The order matters: the dispatcher is given the tracker and the key sender, so both must be
// running by then.
Win32Result<> EngineHandle::start_services(const Config& config) {
    auto started =
        keep(tracker_, WindowTracker::spawn(config.target_window, state_.focus_word, senders_.window_events));
    if (!started) return started;
    started =
        keep(hooks_, HookThread::spawn(state_.focus_word, config.bindings.hotkeys, senders_.hook_events));
    if (!started) return started;
    hooks_->set_composite_hotkeys(config.composite_hotkeys());
    started = keep(key_sender_, KeySender::spawn());
    if (!started) return started;
    return keep(dispatcher_,
                ActionDispatcher::spawn(state_, *tracker_, *key_sender_, senders_.indicator_moves));
}

Win32Result<> EngineHandle::start_loops(ConfigFile file, CoordinatorChannels<Receiver> inbox) {
    store_ = std::make_unique<RuntimeConfigStore>(std::move(file), state_, *tracker_, *hooks_, *dispatcher_);
    calibration_ = std::make_unique<Calibration>(
        Calibration::Context{state_, shell_, *tracker_, *hooks_, *dispatcher_, senders_.calibration_results});

    // `status()` dereferences the tracker and the dispatcher, so the display can open only after
    // `start_services` has succeeded.
    auto hud = HudHandle::spawn(build_hud_state(*state_.config.load(), tracker_->snapshot(), status()),
                                senders_.hud_requests);
    if (!hud) return std::unexpected(hud.error());

    const InputContext input{state_, *tracker_, *key_sender_, *dispatcher_, senders_.mode_cycle_requests};
    auto started =
        keep(input_thread_, spawn_thread("trevale-input-250hz", [input] { run_input_loop(input); }));
    if (!started) return started;

    CoordinatorContext coordinator{state_,  shell_,       status(),        *store_,
                                   *hooks_, *dispatcher_, std::move(*hud), std::move(inbox)};

    // The context owns the display and can only be moved, so the lambda has to be mutable to pass
    // it on.
    return keep(coordinator_thread_,
                spawn_thread("trevale-coordinator", [context = std::move(coordinator)]() mutable {
                    run_coordinator(std::move(context));
                }));
}

void EngineHandle::shutdown() {
    // `exchange` gives the former value, so a single caller finds false and goes on, even when
    // several arrive together. The same store is the sign for the input loop to end.
    if (state_.shutting_down.exchange(true)) {
        // This caller may end the process while the first is still joining threads.
        shut_off_input();
        return;
    }
    logger.info("iniciando encerramento ordenado do Trevale Macro");
    hooks_->end_capture();
    hooks_->set_calibration_active(false);
    calibration_->close_film();
    dispatcher_->cancel_all();
    // The coordinator does not look at `shutting_down`, so it needs a message to leave its wait.
    // The result is ignored, since a quit from the display may have ended its loop already.
    senders_.engine_shutdown.try_send({});
    input_thread_.join();
    coordinator_thread_.join();
    // Must follow both joins, because until they end the two loops can still hand work to the
    // dispatcher.
    dispatcher_->stop();
    // The process ends before the key-ups of the last taps fall due.
    shut_off_input();
    logger.info("todas as threads do motor encerradas com segurança");
}

bool EngineHandle::is_session_active() const {
    return state_.calibrating || dispatcher_->shared().lure_active || dispatcher_->is_busy();
}

SaveResult EngineHandle::save_and_apply_config(const Config& edited, const std::optional<Config>& base) {
    return end_startup_warning(store_->save_with_base(edited, base));
}

SaveResult EngineHandle::set_active_mode(MacroMode mode) {
    auto saved = end_startup_warning(store_->change_mode(mode));
    if (saved) {
        // The page is told from here, as this save does not pass through the coordinator's
        // `announce`. `save_and_apply_config` leaves that out and only returns the snapshot.
        shell_.config_updated(*saved);
        logger.info("modo ativo alterado", {{"effective", saved->config.general.active_mode}});
    }
    return saved;
}

bool EngineHandle::toggle_controller_now() {
    const bool enabled = toggle_controller(state_, shell_, *dispatcher_);
    logger.info("estado do controle alternado", {{"controller_enabled", enabled}});
    return enabled;
}

StatusSources EngineHandle::status() const {
    return {state_, *tracker_, dispatcher_->shared(), paths_.portable_file_ignored, running_without_admin_};
}

// Hands the result on unchanged. The warning is cleared before the wake-up, so that the refresh no
// longer finds it; after a failed save it stays.
SaveResult EngineHandle::end_startup_warning(SaveResult saved) {
    if (saved) {
        state_.startup_warning.store(std::optional<std::string>());
        state_.wake_coordinator();
    }
    return saved;
}

}  // namespace trevale
