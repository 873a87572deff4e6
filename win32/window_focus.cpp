#include "win32/window_focus.hpp"

#include "base/log.hpp"
#include "win32/desktop.hpp"
#include "win32/window_tracker/window_list.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::window_focus"};

}  // namespace

WindowPresence window_presence(WindowId window) {
    if (window == WindowId{} || !is_window(window)) return WindowPresence::Missing;
    if (!is_window_visible(window)) return WindowPresence::Hidden;
    if (is_window_minimised(window)) return WindowPresence::Minimised;
    const WindowId front = foreground_window();
    const bool in_front = front != WindowId{} && (front == window || is_child_window(window, front));
    return in_front ? WindowPresence::Foreground : WindowPresence::NotInFront;
}

std::optional<ClientRect> bring_window_to_front(WindowId window) {
    if (is_window_minimised(window)) restore_window(window);
    if (!set_foreground_window(window)) {
        logger.warn("o Windows recusou trazer a janela do jogo para a frente");
    }
    return client_rect_on_screen(window);
}

}  // namespace trevale
