/*
 * Withdraws the send permits before the two releases, so that no newly permitted press can follow
 * them.
 */
#include "win32/key_sender/shut_off.hpp"

#include "win32/key_sender/keyboard.hpp"
#include "win32/key_sender/mouse.hpp"
#include "win32/key_sender/send_permit.hpp"

namespace trevale {

void shut_off_input() {
    SendPermit::withdraw_all();
    release_all_held_keys();
    release_pending_mouse_button();
}

}  // namespace trevale
