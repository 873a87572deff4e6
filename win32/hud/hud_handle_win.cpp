/*
 * Runs the HUD's window on a thread of its own and connects it to other threads through a shared
 * snapshot, posted messages and a request channel. Spawning starts the thread, which sets up
 * Direct2D, opens the window, hands back its handle and then pumps messages. A new state is stored
 * first and announced afterwards, so the window finds it in the snapshot when the message arrives.
 * State and mouse messages go to the panel, which answers with a set of changes that are then
 * carried out as Windows calls.
 */
#include "win32/hud/hud_handle.hpp"

#include <windows.h>

#include <objbase.h>

#include <optional>
#include <utility>

#include "base/log.hpp"
#include "win32/hresult_win.hpp"
#include "win32/hud/drawing.hpp"
#include "win32/hud/panel.hpp"
#include "win32/hud/renderer_win.hpp"
#include "win32/hud/tooltip_win.hpp"
#include "win32/overlay/stacking.hpp"
#include "win32/overlay/window_win.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::hud"};
// Both lie in the range from WM_APP up that Windows leaves to applications. They carry no state,
// so when several wait in the queue, the first one handled already applies the newest snapshot.
constexpr UINT state_changed_message = WM_APP + 10;
constexpr UINT drag_undone_message = WM_APP + 11;

// Passes the window's messages to the panel and carries out its answers.
class PanelWindow {
public:
    // Keeps references, so the snapshot, the channel and the resources must outlive this object.
    PanelWindow(const SnapshotCell<HudState>& state, const Sender<HudRequest>& requests,
                HudResources& resources)
        : state_(state), requests_(requests), resources_(resources), tooltip_(resources) {}

    Win32Result<HWND> create() {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        if (instance == nullptr) return last_api_failure("GetModuleHandleW");
        if (const auto tooltip = tooltip_.create(instance); !tooltip) return std::unexpected(tooltip.error());

        register_overlay_class(instance, hud_window_class, IDC_ARROW);
        // This height is just a start: the panel counts from 0, so the first apply below always
        // reports the real one.
        const OverlayWindow::Spec spec{hud_window_class,
                                       L"Trevale HUD",
                                       WS_EX_NOACTIVATE,
                                       {0, 0, hud_width, hud_layout(HudState{}).height}};
        if (!window_.create(instance, spec, std::bind_front(&PanelWindow::handle, this))) {
            return last_api_failure("CreateWindowExW");
        }
        // No message announces the state given to spawn, so it is applied here.
        carry_out(panel_.apply(*state_.load()));
        return window_.get();
    }

private:
    std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) {
        // Has a meaning for the mouse messages alone; the other cases leave it unused.
        const Point point = message_point(lparam);
        switch (message) {
            case state_changed_message: carry_out(panel_.apply(*state_.load())); break;
            case drag_undone_message: carry_out(panel_.undo_drop(*state_.load())); break;
            case WM_MOUSEMOVE: carry_out(panel_.mouse_moved(*state_.load(), point, message_cursor())); break;
            case WM_LBUTTONDOWN:
                // So that a click that came to nothing can be told from one that never arrived.
                logger.debug("botão do mouse apertado no HUD", {{"x", point.x}, {"y", point.y}});
                carry_out(panel_.mouse_pressed(point, message_cursor()));
                break;
            case WM_LBUTTONUP:
                logger.debug("botão do mouse solto no HUD", {{"x", point.x}, {"y", point.y}});
                carry_out(panel_.mouse_released(*state_.load(), point));
                break;
            case WM_MOUSELEAVE: carry_out(panel_.mouse_left()); break;
            // ReleaseCapture sends this message before it returns. By then mouse_released has
            // ended the drag, so capture_lost answers with no changes.
            case WM_CAPTURECHANGED:
                if (window_.loses_capture(lparam)) carry_out(panel_.capture_lost(*state_.load()));
                break;
            case WM_PAINT:
            case WM_PRINTCLIENT: window_.paint(message, wparam, [this](HDC dc) { render_hud(dc); }); break;
            case WM_CLOSE: window_.destroy(); break;
            // Queues the WM_QUIT that lets the message loop return, so that the thread can wind
            // up.
            case WM_DESTROY: PostQuitMessage(0); break;
            default: return passive_overlay_answer(message);
        }
        return 0;
    }

    void carry_out(const PanelChanges& changes) {
        if (changes.capture_mouse) SetCapture(window_.get());
        if (changes.release_mouse) ReleaseCapture();
        if (changes.track_mouse_leave) {
            TRACKMOUSEEVENT tracking{
                .cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = window_.get()};
            TrackMouseEvent(&tracking);
        }
        // Size and place come before show, so that the panel does not appear at its old spot
        // first.
        if (changes.height) {
            window_.resize(hud_width, *changes.height);
            window_.round_corners(hud_width, *changes.height, 20);
        }
        if (changes.position) window_.move(*changes.position);
        if (changes.show) window_.show();
        if (changes.restack) window_.place_overlay(*changes.restack);
        if (changes.hide) window_.hide();
        if (changes.repaint) window_.invalidate();
        // The anchor is asked for here and not carried in `changes`, so it also reflects what a
        // re-entrant call altered meanwhile.
        if (changes.refresh_tooltip) tooltip_.refresh(*state_.load(), panel_.tooltip_anchor());
        // Sending may wait while the channel is full, so it comes after the window has been
        // brought up to date.
        if (changes.request) requests_.send(*changes.request);
    }

    // A failure is logged and ends there; the next paint tries again.
    void render_hud(HDC dc) {
        const auto drawn = resources_.render(dc, draw_hud(*state_.load(), panel_.hover(), panel_.dragging()));
        if (!drawn) logger.warn("falha ao renderizar HUD Direct2D", {{"err", drawn.error()}});
    }

    const SnapshotCell<HudState>& state_;
    const Sender<HudRequest>& requests_;
    HudResources& resources_;
    HudPanel panel_;
    TooltipWindow tooltip_;
    // Declared last and so destroyed first, while the panel and the tooltip that `handle` uses
    // still exist.
    OverlayWindow window_;
};

// Returns when the window has closed, or with the error that kept it from opening.
Win32Result<> run_panel(const SnapshotCell<HudState>& state, const Sender<HudRequest>& requests,
                        const Handshake<HWND>& handshake) {
    // Declared before the panel, which refers to it until its own destruction.
    auto resources = HudResources::create();
    if (!resources) return std::unexpected(resources.error());
    PanelWindow panel(state, requests, *resources);
    const auto window = panel.create();
    if (!window) return std::unexpected(window.error());
    // Sent once the window exists and has its first state, so the receiver can post to it at once.
    handshake.send(*window);
    run_message_loop();
    return {};
}

// The handshake carries either the window or the error that stopped it. CoUninitialize runs after
// run_panel has returned and its resources are gone, and is skipped when COM did not start, since
// there is nothing to undo.
void hud_thread_main(const SnapshotCell<HudState>& state, const Sender<HudRequest>& requests,
                     const Handshake<HWND>& handshake) {
    if (const auto com = check("CoInitializeEx", CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); !com) {
        handshake.send(std::unexpected(com.error()));
        return;
    }
    if (const auto ran = run_panel(state, requests, handshake)) {
        logger.debug("thread HUD Direct2D encerrada com limpeza");
    } else {
        handshake.send(std::unexpected(ran.error()));
    }
    CoUninitialize();
}

}  // namespace

struct HudHandle::Window : StartedWorker<HWND> {};

Win32Result<std::unique_ptr<HudHandle>> HudHandle::spawn(HudState initial, Sender<HudRequest> requests) {
    std::unique_ptr<HudHandle> hud(new HudHandle(std::move(initial)));
    // The thread keeps a reference to `state_`, which stays good because the handle is already on
    // the heap and moving the unique_ptr does not move it.
    auto worker = start_worker<HWND>(
        "trevale-hud-d2d", {"CreateWindowExW", "thread do HUD Direct2D encerrou antes de inicializar"},
        std::bind_front(hud_thread_main, std::cref(hud->state_), std::move(requests)));
    if (!worker) return std::unexpected(worker.error());
    hud->window_ = std::make_unique<Window>(Window{std::move(*worker)});
    return hud;
}

HudHandle::HudHandle(HudState initial) : state_(std::move(initial)) {}

HudHandle::~HudHandle() {
    // Null after a failed spawn, when there is no window to close. The post merely queues the
    // close; the join comes when `window_` is destroyed after this body.
    if (window_) PostMessageW(window_->value, WM_CLOSE, 0, 0);
}

// Reads `window_`, so it needs a handle that spawn has returned.
void HudHandle::notify_window(Notice notice) {
    const UINT message = notice == Notice::StateChanged ? state_changed_message : drag_undone_message;
    PostMessageW(window_->value, message, 0, 0);
}

}  // namespace trevale
