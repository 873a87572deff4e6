/*
 * Moves the cursor and clicks at points given in a window's client pixels, by injecting input or
 * by posting messages. Both public calls hold a `SendPermit` until they return, so that a shutdown
 * can wait for them. The injected route turns the point into screen and then virtual-desktop
 * coordinates, and sends move, press and release together. `pending_button` links one call to the
 * next: it holds a button whose release was refused until a later move, injected click or
 * `release_pending_mouse_button` gets it through.
 */
#include "win32/key_sender/mouse.hpp"

#include <array>
#include <atomic>
#include <optional>
#include <utility>

#include "win32/desktop.hpp"
#include "win32/input_codes.hpp"
#include "win32/key_sender/astray_press.hpp"
#include "win32/key_sender/injection.hpp"
#include "win32/key_sender/send_permit.hpp"

namespace trevale {
namespace {

struct ButtonCodes {
    MouseAction down;
    MouseAction up;
    InputMessage down_message;
    InputMessage up_message;
    std::uint32_t held_flag;
};

// Indexed by ClickButton.
constexpr std::array<ButtonCodes, 2> button_codes{{
    {MouseAction::LeftDown, MouseAction::LeftUp, InputMessage::LeftButtonDown, InputMessage::LeftButtonUp, 1},
    {MouseAction::RightDown, MouseAction::RightUp, InputMessage::RightButtonDown, InputMessage::RightButtonUp,
     2},
}};

// The button of a click whose button-down went through and whose button-up did not.
constinit std::atomic<const ButtonCodes*> pending_button{nullptr};

std::unexpected<Win32Error> mouse_error(const char* message) {
    return win32_failure(Win32Error::Api{"SendInput(INPUT_MOUSE)", message});
}

// The last of the 65,536 steps that lies in the pixel, so that the system's rounding down lands on it.
std::optional<std::int32_t> normalised(std::int32_t position, std::int32_t origin, std::int32_t extent) {
    constexpr std::int64_t steps = 65536;
    const std::int64_t offset = std::int64_t{position} - origin;
    // An extent of zero is refused here too, since an offset of 0 already reaches it, so the
    // division never meets it. With more pixels than steps, some pixels would have no step.
    if (offset < 0 || offset >= extent || extent > steps) return std::nullopt;
    // Pixel 1 of 1920 gives (65536 + 65535) / 1920 = 68, and 68 * 1920 / 65536 rounds down to 1,
    // while 69 would land on pixel 2. Pixel 1919 gives 65535.
    return static_cast<std::int32_t>((offset * steps + steps - 1) / extent);
}

Win32Result<MouseInput> to_virtual_desktop_coords(Point screen) {
    const ClientRect desktop = virtual_desktop();
    const auto dx = normalised(screen.x, desktop.x, desktop.width);
    const auto dy = normalised(screen.y, desktop.y, desktop.height);
    if (!dx || !dy) return mouse_error("ponto do clique fora da área virtual da tela");
    return MouseInput{MouseAction::MoveOnVirtualDesktop, *dx, *dy};
}

bool inject(MouseInput input) {
    return send_inputs({&input, 1}) == 1;
}

Win32Result<> release_pending_button_input() {
    const ButtonCodes* button = pending_button;
    if (button == nullptr) return {};
    if (!inject({button->up})) return mouse_error("SendInput recusou a soltura do botão do mouse");
    // Cleared only once the button-up was accepted, so a refused one stays for the next try.
    pending_button = nullptr;
    return {};
}

// A button left down would turn the move into a drag, so it is released first.
Win32Result<MouseInput> prepare_move(WindowId window, Point point) {
    const auto screen = client_to_screen(window, point);
    if (!screen) {
        return win32_failure(
            Win32Error::Api{"ClientToScreen", "falha ao converter coordenada cliente para tela"});
    }
    // A point off the desktop fails before the release, and so leaves `pending_button` as it was.
    auto move = to_virtual_desktop_coords(*screen);
    if (!move) return move;
    if (auto released = release_pending_button_input(); !released) return std::unexpected{released.error()};
    return move;
}

Win32Result<> inject_click(WindowId window, Point point, const ButtonCodes& button) {
    const auto move = prepare_move(window, point);
    if (!move) return std::unexpected{move.error()};
    if (!is_foreground_window(window)) return invalid_window_failure(window);

    // Noted before the send, because the mouse hook can see the press before `send_inputs`
    // returns.
    note_injected_press(button.down, window);
    const std::array<MouseInput, 3> inputs{*move, {button.down}, {button.up}};
    const std::size_t accepted = send_inputs(inputs);
    if (accepted == inputs.size()) return {};
    // With 0 or 1 inputs accepted the button never went down, so the note must go. With 2, only
    // the button-up is missing: it is recorded and tried again at once, and the click still
    // succeeds if that works.
    if (accepted < 2) {
        forget_injected_press(button.down);
        return mouse_error("SendInput recusou o clique");
    }
    pending_button = &button;
    return release_pending_button_input();
}

Win32Result<> post_click(WindowId window, Point point, const ButtonCodes& button) {
    // y goes above the lower 16 bits and x into them: (10, 5) gives 0x5000A. Without the mask, a
    // negative x would set all the upper bits and wipe out y.
    const std::int64_t lparam = (point.y << 16) | (point.x & 0xFFFF);
    auto posted =
        post_input_message(window, InputMessage::MouseMove, 0, lparam, "PostMessageW(WM_MOUSEMOVE)");
    if (!posted) return posted;
    posted =
        post_input_message(window, button.down_message, button.held_flag, lparam, "PostMessageW(MouseDown)");
    if (!posted) return posted;
    return post_input_message(window, button.up_message, 0, lparam, "PostMessageW(MouseUp)");
}

}  // namespace

Win32Result<> move_cursor_to_client_point(WindowId window, Point point) {
    const SendPermit permit;
    if (!permit) return win32_failure(Win32Error::InputCancelled{});
    if (!is_window(window)) return invalid_window_failure(window);

    const auto move = prepare_move(window, point);
    if (!move) return std::unexpected{move.error()};
    if (!inject(*move)) return mouse_error("SendInput recusou o movimento do cursor");
    return {};
}

Win32Result<> click_client_point(WindowId window, Point point, ClickButton button, ClickRoute route) {
    const SendPermit permit;
    if (!permit) return win32_failure(Win32Error::InputCancelled{});
    if (!is_window(window)) return invalid_window_failure(window);

    const ButtonCodes& codes = button_codes[std::to_underlying(button)];
    return route == ClickRoute::Injected ? inject_click(window, point, codes)
                                         : post_click(window, point, codes);
}

// Takes no permit, since `shut_off_input` calls it after withdrawing them.
void release_pending_mouse_button() {
    release_pending_button_input();
}

}  // namespace trevale
