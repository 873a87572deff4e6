#include "win32/window_tracker/window_tracker.hpp"

#include <utility>

#include "base/log.hpp"
#include "win32/desktop.hpp"
#include "win32/listener.hpp"
#include "win32/window_tracker/target_search.hpp"
#include "win32/window_tracker/window_list.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::window_tracker::events"};

void window_tracker_thread_main(TargetSearch& search, const Handshake<ListenerId>& handshake) {
    const auto listened = listen_to_windows(search, [&](ListenerId id) {
        search.rescan();
        handshake.send(id);
    });
    if (!listened) {
        handshake.send(std::unexpected{listened.error()});
        return;
    }
    logger.debug("thread WindowTracker encerrada com limpeza de hooks");
}

}  // namespace

struct WindowTracker::State {
    TargetSearch search;
    StartedWorker<ListenerId> worker{};
};

Win32Result<std::unique_ptr<WindowTracker>> WindowTracker::spawn(TargetWindowConfig criteria,
                                                                 std::atomic<std::uint64_t>& focus_word,
                                                                 Sender<TargetSnapshot> events) {
    std::unique_ptr<State> state{new State{.search = {std::move(criteria), focus_word, std::move(events)}}};
    auto worker = start_worker<ListenerId>(
        "trevale-window-tracker",
        {"SetWinEventHook", "thread do WindowTracker encerrou antes de concluir inicialização"},
        [&search = state->search](const auto& handshake) { window_tracker_thread_main(search, handshake); });
    if (!worker) return std::unexpected{worker.error()};
    state->worker = std::move(*worker);
    return std::unique_ptr<WindowTracker>{new WindowTracker{std::move(state)}};
}

WindowTracker::WindowTracker(std::unique_ptr<State> state) : state_(std::move(state)) {}

WindowTracker::~WindowTracker() {
    post_to_listener(state_->worker.value, ListenerMessage::Quit);
}

Win32Result<> WindowTracker::set_target(TargetWindowConfig criteria) {
    state_->search.set_criteria(std::move(criteria));
    return post_to_listener(state_->worker.value, ListenerMessage::Rescan);
}

TargetSnapshot WindowTracker::snapshot() const {
    const auto target = state_->search.current();
    return target ? target->snapshot : TargetSnapshot::empty();
}

TargetSnapshot WindowTracker::focus_status() const {
    const auto target = state_->search.current();
    if (!target) return TargetSnapshot::empty();
    return {.focus = target->snapshot.focus, .client_rect = target->snapshot.client_rect};
}

std::optional<FocusToken> WindowTracker::focus_token() const {
    const auto target = state_->search.current();
    const auto mode = target ? target->snapshot.delivery_mode() : std::nullopt;
    if (!mode) return std::nullopt;
    return FocusToken{target->snapshot.focus.window, target->generation, *mode};
}

std::optional<DeliveryMode> WindowTracker::current_delivery_mode(WindowId window,
                                                                 std::uint64_t generation) const {
    if (!is_target(window, generation) || !is_window(window)) return std::nullopt;
    return is_foreground_window(window) ? DeliveryMode::focused() : DeliveryMode::background(window);
}

std::optional<ClientRect> WindowTracker::client_rect_for(WindowId window, std::uint64_t generation) const {
    return is_target(window, generation) ? client_rect_on_screen(window) : std::nullopt;
}

bool WindowTracker::is_target(WindowId window, std::uint64_t generation) const {
    const auto token = focus_token();
    return token && token->window == window && token->generation == generation;
}

}  // namespace trevale
