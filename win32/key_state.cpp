/*
 * Answers both queries through `is_virtual_key_down`; the snapshot reads its three modifiers one
 * after another, not at a single instant.
 */
#include "win32/key_state.hpp"

#include "win32/input_codes.hpp"
#include "win32/key_sender/injection.hpp"

namespace trevale {

Modifiers modifier_snapshot() {
    return {.ctrl = is_virtual_key_down(vk_control),
            .alt = is_virtual_key_down(vk_alt),
            .shift = is_virtual_key_down(vk_shift)};
}

bool is_key_physically_down(KeyCode key) {
    return is_virtual_key_down(key_code_to_vk(key));
}

}  // namespace trevale
