/*
 * Makes Windows refuse the film's window through a CBT hook, then checks that spawn returns an
 * error naming the failed call and that no outcome reaches the channel.
 */
#include <windows.h>

#include <string_view>

#include <gtest/gtest.h>

#include "win32/calibration_overlay/calibration_overlay.hpp"

namespace trevale {
namespace {

constexpr std::wstring_view film_title = L"Trevale Macro — Calibração";

// Refuses the film's window, on whichever thread of this program creates it.
LRESULT CALLBACK refuse_film_window(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const wchar_t* title = reinterpret_cast<const CBT_CREATEWNDW*>(lparam)->lpcs->lpszName;
        // A nonzero result for HCBT_CREATEWND makes CreateWindowExW fail. The title can be null,
        // so that is tested first.
        if (title != nullptr && title == film_title) return 1;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST(CalibrationOverlayWindow, AFilmWhoseWindowCannotBeCreatedOnlyReportsTheError) {
    HHOOK hook = SetWindowsHookExW(WH_CBT, refuse_film_window, GetModuleHandleW(nullptr), 0);
    ASSERT_NE(hook, nullptr);
    auto [sender, results] = make_channel<FilmOutcome>(1);
    const auto film = CalibrationOverlay::spawn(CalibrationKind::ScreenAndTile, {0, 0, 800, 600}, sender);
    // Removed before the assertions, because a failed ASSERT leaves the test at once and would
    // keep the hook installed.
    UnhookWindowsHookEx(hook);

    ASSERT_FALSE(film);
    EXPECT_TRUE(to_string(film.error()).contains("CreateWindowExW(CalibrationOverlay)"))
        << to_string(film.error());
    EXPECT_FALSE(results.try_recv());
}

}  // namespace
}  // namespace trevale
