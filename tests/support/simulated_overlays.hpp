#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "win32/calibration_overlay/film.hpp"
#include "win32/hud/state.hpp"
#include "win32/indicator/state.hpp"

// What the native build has in place of the three overlay windows: the overlays that are open now, and
// the player's hand on them. An action returns as soon as its message is sent; it is false when that
// overlay is not open or nobody took the message.
namespace trevale::test {

// Nothing while no display is open.
std::optional<HudState> hud_state();
// How many changed states have woken the display since it opened.
std::size_t hud_updates();
// How many times the display was told that its drop was not saved.
std::size_t hud_drags_undone();
bool send_hud_request(const HudRequest& request);

// Nothing while no indicator is open.
std::optional<IndicatorState> indicator_state();
bool drop_indicator_at(IndicatorMove offset);
std::size_t indicator_drags_undone();

struct OpenFilm {
    CalibrationKind kind{};
    ClientRect client;
    bool operator==(const OpenFilm&) const = default;
};

// Nothing once the film has sent its outcome. The film has the real one's steps and texts.
std::optional<OpenFilm> open_film();
bool click_film(Point point);
bool cancel_film(FilmCancel how);

enum class Overlay : std::uint8_t { Hud, Indicator, Film };

// While this lives, the overlay's window cannot be created: its spawn fails with an `Api` error whose
// message is "sem janela". A refused film sends no outcome, like the real one.
class RefusedOverlay {
public:
    explicit RefusedOverlay(Overlay overlay);
    ~RefusedOverlay();
    RefusedOverlay(const RefusedOverlay&) = delete;
    RefusedOverlay& operator=(const RefusedOverlay&) = delete;
};

}  // namespace trevale::test
