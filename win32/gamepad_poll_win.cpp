/*
 * Reads a controller's current state through XInput, whose entry point is resolved at run time
 * instead of being linked. The first read loads the library, and later reads reuse the pointer or,
 * if loading failed, report no controller.
 */
#include "win32/gamepad_poll.hpp"

#include <windows.h>

#include <xinput.h>

#include "base/handle_win.hpp"

namespace trevale {
namespace {

using GetState = decltype(XInputGetState);

// Loaded at first use, so that a system without XInput costs the controller and not the whole program.
GetState* load_get_state() {
    HMODULE library = LoadLibraryExW(L"xinput1_4.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    // The library is left loaded on purpose of the pointer: it points into the library and would
    // dangle after FreeLibrary.
    return library == nullptr ? nullptr : find_export<GetState>(library, "XInputGetState");
}

}  // namespace

std::optional<GamepadState> read_xinput_state(std::uint32_t user_index) {
    // A static local is initialised once, even when threads race to it, so a failed load is
    // remembered and not tried again.
    static GetState* const get_state = load_get_state();
    XINPUT_STATE state{};
    if (get_state == nullptr || get_state(user_index, &state) != ERROR_SUCCESS) return std::nullopt;
    const XINPUT_GAMEPAD& pad = state.Gamepad;
    return GamepadState{.packet_number = state.dwPacketNumber,
                        .buttons = pad.wButtons,
                        .left_trigger = pad.bLeftTrigger,
                        .right_trigger = pad.bRightTrigger,
                        .thumb_lx = pad.sThumbLX,
                        .thumb_ly = pad.sThumbLY,
                        .thumb_rx = pad.sThumbRX,
                        .thumb_ry = pad.sThumbRY};
}

}  // namespace trevale
