#include "tests/support/simulated_overlays.hpp"

#include <memory>
#include <mutex>
#include <utility>

#include "win32/calibration_overlay/calibration_overlay.hpp"
#include "win32/hud/hud_handle.hpp"
#include "win32/indicator/indicator_handle.hpp"

namespace trevale {
namespace {

template <class State, class Message>
struct OpenOverlay {
    const SnapshotCell<State>* state;
    Sender<Message> sender;
    std::size_t updates = 0;
    std::size_t drags_undone = 0;
};

struct RunningFilm {
    const void* owner;
    test::OpenFilm where;
    FilmState state;
    Sender<FilmOutcome> results;
};

// Nothing is sent while the mutex is held: a send may park, and the virtual clock must see every wait.
std::mutex mutex;
std::optional<OpenOverlay<HudState, HudRequest>> hud;
std::optional<OpenOverlay<IndicatorState, IndicatorMove>> indicator;
std::optional<RunningFilm> film;
std::optional<test::Overlay> refused;

bool is_refused(test::Overlay overlay) {
    const std::scoped_lock lock(mutex);
    return refused == overlay;
}

Win32Error refusal() {
    return {Win32Error::Api{"CreateWindowExW", "sem janela"}};
}

template <class State, class Message>
std::optional<State> state_of(const std::optional<OpenOverlay<State, Message>>& overlay) {
    const std::scoped_lock lock(mutex);
    return overlay ? std::optional(*overlay->state->load()) : std::nullopt;
}

template <class State, class Message>
Sender<Message> sender_of(const std::optional<OpenOverlay<State, Message>>& overlay) {
    const std::scoped_lock lock(mutex);
    return overlay ? overlay->sender : Sender<Message>();
}

// Acts on the open film, and sends its outcome if that finished it.
template <class Action>
bool act_on_film(Action action) {
    std::unique_lock lock(mutex);
    if (!film) return false;
    action(*film);
    if (!film->state.finished()) return true;
    const RunningFilm finished = std::move(*film);
    film.reset();
    lock.unlock();
    return finished.results.send(finished.state.outcome()).has_value();
}

}  // namespace

struct HudHandle::Window {};

Win32Result<std::unique_ptr<HudHandle>> HudHandle::spawn(HudState initial, Sender<HudRequest> requests) {
    if (is_refused(test::Overlay::Hud)) return std::unexpected(refusal());
    std::unique_ptr<HudHandle> handle(new HudHandle(std::move(initial)));
    const std::scoped_lock lock(mutex);
    hud = {&handle->state_, std::move(requests)};
    return handle;
}

HudHandle::HudHandle(HudState initial) : state_(std::move(initial)) {}

HudHandle::~HudHandle() {
    const std::scoped_lock lock(mutex);
    if (hud && hud->state == &state_) hud.reset();
}

void HudHandle::notify_window(Notice notice) {
    const std::scoped_lock lock(mutex);
    if (hud && hud->state == &state_) ++(notice == Notice::StateChanged ? hud->updates : hud->drags_undone);
}

struct IndicatorHandle::Window {};

Win32Result<std::unique_ptr<IndicatorHandle>> IndicatorHandle::spawn(const IndicatorState& initial,
                                                                     Sender<IndicatorMove> moves) {
    if (is_refused(test::Overlay::Indicator)) return std::unexpected(refusal());
    std::unique_ptr<IndicatorHandle> handle(new IndicatorHandle(initial));
    const std::scoped_lock lock(mutex);
    indicator = {&handle->state_, std::move(moves)};
    return handle;
}

IndicatorHandle::IndicatorHandle(const IndicatorState& initial) : state_(initial) {}

IndicatorHandle::~IndicatorHandle() {
    const std::scoped_lock lock(mutex);
    if (indicator && indicator->state == &state_) indicator.reset();
}

Win32Result<> IndicatorHandle::notify_window(Notice notice) {
    const std::scoped_lock lock(mutex);
    if (indicator && indicator->state == &state_) {
        ++(notice == Notice::StateChanged ? indicator->updates : indicator->drags_undone);
    }
    return {};
}

struct CalibrationOverlay::Window {};

Win32Result<std::unique_ptr<CalibrationOverlay>> CalibrationOverlay::open(CalibrationKind kind,
                                                                          ClientRect client,
                                                                          Sender<FilmOutcome> results) {
    if (is_refused(test::Overlay::Film)) return std::unexpected(refusal());
    std::unique_ptr<CalibrationOverlay> handle(new CalibrationOverlay);
    const std::scoped_lock lock(mutex);
    film = {handle.get(), {kind, client}, FilmState(kind, {client.width, client.height}), std::move(results)};
    return handle;
}

CalibrationOverlay::CalibrationOverlay() = default;

CalibrationOverlay::~CalibrationOverlay() {
    act_on_film([this](RunningFilm& running) {
        if (running.owner == this) running.state.cancel(FilmCancel::Closed);
    });
}

namespace test {

std::optional<HudState> hud_state() {
    return state_of(hud);
}

std::size_t hud_updates() {
    const std::scoped_lock lock(mutex);
    return hud ? hud->updates : 0;
}

std::size_t hud_drags_undone() {
    const std::scoped_lock lock(mutex);
    return hud ? hud->drags_undone : 0;
}

bool send_hud_request(const HudRequest& request) {
    return sender_of(hud).send(request).has_value();
}

std::optional<IndicatorState> indicator_state() {
    return state_of(indicator);
}

bool drop_indicator_at(IndicatorMove offset) {
    return sender_of(indicator).try_send(offset).has_value();
}

std::size_t indicator_drags_undone() {
    const std::scoped_lock lock(mutex);
    return indicator ? indicator->drags_undone : 0;
}

std::optional<OpenFilm> open_film() {
    const std::scoped_lock lock(mutex);
    return film ? std::optional(film->where) : std::nullopt;
}

bool click_film(Point point) {
    return act_on_film([point](RunningFilm& running) { running.state.click(point); });
}

bool cancel_film(FilmCancel how) {
    return act_on_film([how](RunningFilm& running) { running.state.cancel(how); });
}

RefusedOverlay::RefusedOverlay(Overlay overlay) {
    const std::scoped_lock lock(mutex);
    refused = overlay;
}

RefusedOverlay::~RefusedOverlay() {
    const std::scoped_lock lock(mutex);
    refused.reset();
}

}  // namespace test
}  // namespace trevale
