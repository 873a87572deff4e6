#pragma once

#include <cstdint>
#include <span>

#include "core/window_info.hpp"
#include "win32/input_codes.hpp"
#include "win32/key_sender/injection.hpp"

// The system picks the window that gets an injected key or click only once every low-level hook has seen
// it, a moment after the sender made sure that the game is in front. So the sender notes which window was
// in front at each of its key-downs and button-downs, and the hook thread swallows such a press when another
// window has come to the front since. A press that never arrives costs the game one key; one that arrives
// in another program types into it. Releases always pass, so that nothing stays down.
namespace trevale {

// Before the presses go out. Key-ups among them are skipped. Those the system then refuses are forgotten,
// since no hook will see them.
void note_injected_presses(std::span<const KeyInput> keys, WindowId foreground);
void forget_injected_presses(std::span<const KeyInput> keys);
void note_injected_press(MouseAction action, WindowId foreground);
void forget_injected_press(MouseAction action);

// On the hook thread. For an injected press, takes the note of our own: true swallows it.
bool is_astray_injected_key(InputMessage message, bool injected, std::uint16_t scan_code, bool extended);
bool is_astray_injected_button(InputMessage message, bool injected);

}  // namespace trevale
