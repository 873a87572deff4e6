/*
 * Runs a real HUD window and watches it from outside. A message hook on the window's thread counts
 * paints and markers in atomics that outlast a single test, so the tests compare counts before and
 * after an update, not totals. The drawing test instead has the window print itself into a bitmap
 * and compares the pixels.
 */
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "base/parker.hpp"
#include "win32/hud/hud_handle.hpp"
#include "win32/hud/layout.hpp"
#include "win32/overlay/gdi_win.hpp"
#include "win32/overlay/stacking.hpp"

namespace trevale {
namespace {

constexpr UINT marker_message = WM_APP + 99;
std::atomic<int> paints;
std::atomic<int> markers;

LRESULT CALLBACK count_messages(int code, WPARAM wparam, LPARAM lparam) {
    const UINT message = reinterpret_cast<const MSG*>(lparam)->message;
    if (message == WM_PAINT) ++paints;
    if (message == marker_message) ++markers;
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

class HudWindow : public testing::Test {
protected:
    // The body of a destructor runs before the members go, so the hook is removed while the HUD
    // still exists.
    ~HudWindow() override { UnhookWindowsHookEx(hook); }

    // Counts the paints once the window has dealt with all that was posted to it.
    int settled_paints() const {
        // WM_PAINT is handed out only once the queue holds no posted messages, so the marker can
        // arrive before a pending paint. Hence the wait also needs an empty update region.
        const int before = markers;
        PostMessageW(window, marker_message, 0, 0);
        while (markers == before || GetUpdateRect(window, nullptr, FALSE)) sleep_for(from_ms(5));
        return paints;
    }

    std::vector<std::uint32_t> picture_with_status(const char* status) {
        state.status = status;
        hud->update(state);
        const int height = hud_layout(state).height;
        // The negative height makes the rows run from the top down.
        const BITMAPINFO format{.bmiHeader = {sizeof(BITMAPINFOHEADER), hud_width, -height, 1, 32}};
        void* bits = nullptr;
        const GdiObject bitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, bitmap.get());
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        // GDI does not delete a bitmap that is selected into a DC, so the DC goes first. The bits
        // belong to the bitmap and are copied out while it lives.
        DeleteDC(dc);
        const auto* first = static_cast<const std::uint32_t*>(bits);
        return {first, first + static_cast<std::ptrdiff_t>(hud_width) * height};
    }

    HudState state{.focus = {FocusState::Kind::Focused, WindowId{1}},
                   .client_rect = ClientRect{0, 0, 800, 600}};
    std::unique_ptr<HudHandle> hud = HudHandle::spawn(state, {}).value();
    // The members are initialised in this order: the window must exist before it is found, and be
    // found before its thread can be hooked.
    HWND window = FindWindowW(hud_window_class, L"Trevale HUD");
    HHOOK hook =
        SetWindowsHookExW(WH_GETMESSAGE, count_messages, nullptr, GetWindowThreadProcessId(window, nullptr));
};

TEST_F(HudWindow, PaintsForAChangedStateAndNotForAnEqualOne) {
    // The screen may ask for a paint of its own while the window first appears, so one quiet round is enough.
    bool stayed_quiet = false;
    for (int round = 0; round < 5 && !stayed_quiet; ++round) {
        const int before = settled_paints();
        hud->update(state);
        stayed_quiet = settled_paints() == before;
    }
    EXPECT_TRUE(stayed_quiet);

    const int before = settled_paints();
    state.badge = "PRONTO";
    hud->update(state);
    EXPECT_GT(settled_paints(), before);
}

TEST_F(HudWindow, DrawsTextWithItsAccents) {
    const auto plain = picture_with_status("Rotacao");
    EXPECT_TRUE(picture_with_status("Rotacao") == plain);
    EXPECT_FALSE(picture_with_status("") == plain);
    EXPECT_FALSE(picture_with_status("Rotação") == plain);
    // Both texts have two accented letters and differ only in ã against á, so a common substitute
    // for accented letters would make them equal.
    EXPECT_FALSE(picture_with_status("Rotação") == picture_with_status("Rotaçáo"));
}

}  // namespace
}  // namespace trevale
