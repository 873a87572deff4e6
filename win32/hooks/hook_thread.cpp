/*
 * Runs the hook filter on a worker thread and gives the rest of the program a handle to it.
 * Spawning fills the hotkey table, starts the thread and obtains either the listener's id or an
 * error through the handshake. The setters then change shared state that the filter consults at
 * its next event, and the destructor uses the id to post the quit message.
 */
#include "win32/hooks/hook_thread.hpp"

#include <utility>

#include "base/log.hpp"
#include "win32/hooks/hook_filter.hpp"
#include "win32/listener.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::hooks"};

void hook_thread_main(HookShared& shared, const Handshake<ListenerId>& handshake) {
    HookFilter filter{shared};
    // The id is sent from the callback, while listening goes on; the call itself returns when
    // listening has ended or could not begin.
    const auto listened = listen_to_input(filter, [&](ListenerId id) { handshake.send(id); });
    if (!listened) {
        handshake.send(std::unexpected{listened.error()});
        return;
    }
    logger.debug("thread HookThread encerrada com limpeza de hooks");
}

}  // namespace

struct HookThread::State {
    // Declared before the worker and so destroyed after it, because the thread holds a reference
    // to this.
    HookShared shared;
    StartedWorker<ListenerId> worker{};
};

Win32Result<std::unique_ptr<HookThread>> HookThread::spawn(const std::atomic<std::uint64_t>& focus_word,
                                                           const HotkeyBindings& hotkeys,
                                                           Sender<HookEvent> events) {
    // On the heap, so that the address the thread refers to stays the same when the pointer moves
    // into the HookThread.
    std::unique_ptr<State> state{new State{.shared = {focus_word, std::move(events)}}};
    // Done before the thread starts, so that the first event already finds its shortcuts.
    state->shared.hotkeys.set_actions(hotkeys);
    auto worker = start_worker<ListenerId>(
        "trevale-global-hooks",
        {"SetWindowsHookExW", "thread de hooks encerrou antes de concluir inicialização"},
        [&shared = state->shared](const auto& handshake) { hook_thread_main(shared, handshake); });
    if (!worker) return std::unexpected{worker.error()};
    state->worker = std::move(*worker);
    return std::unique_ptr<HookThread>{new HookThread{std::move(state)}};
}

HookThread::HookThread(std::unique_ptr<State> state) : state_(std::move(state)) {}

HookThread::~HookThread() {
    // Ends capture first, so that keys pressed before the quit message is handled are not taken
    // for it.
    end_capture();
    post_to_listener(state_->worker.value, ListenerMessage::Quit);
}

void HookThread::set_action_hotkeys(const HotkeyBindings& hotkeys) {
    state_->shared.hotkeys.set_actions(hotkeys);
}

void HookThread::set_composite_hotkeys(std::span<const CompositeHotkey> hotkeys) {
    state_->shared.hotkeys.set_composites(hotkeys);
}

void HookThread::begin_capture() {
    state_->shared.capture_active = true;
}

void HookThread::end_capture() {
    state_->shared.capture_active = false;
}

void HookThread::set_calibration_active(bool active) {
    state_->shared.calibration_active = active;
}

std::uint64_t HookThread::take_dropped_events() {
    // Reads and zeroes in one atomic step, so a drop counted meanwhile is kept for the next call.
    return state_->shared.dropped_events.exchange(0);
}

}  // namespace trevale
