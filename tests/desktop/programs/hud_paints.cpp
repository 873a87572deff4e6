// Paints many times and prints the memory that Wine counts for the process as it goes, to tell memory
// that the display keeps from memory that Direct2D keeps.
//
//   hud_paints bare|bare-same|bare-no-text|ours PAINTS EVERY
//
// `bare` draws with Direct2D alone, with the display renderer's factories, formats and target: one DC
// render target bound to a DIB section, a text layout measured for each new text, texts that change with
// every paint, and UpdateLayeredWindow to show the picture. `bare-same` draws the same texts every time,
// `bare-no-text` only the shapes. `ours` has the display itself paint each new state into a DIB section.
// "committed" is the figure to read: it follows Linux's RssAnon, which the soaks watch.
#include <windows.h>

#include <d2d1.h>
#include <dwrite.h>
#include <psapi.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <fmt/core.h>

#include "base/text.hpp"
#include "win32/hud/hud_handle.hpp"
#include "win32/hud/layout.hpp"
#include "win32/hud/renderer_win.hpp"
#include "win32/overlay/gdi_win.hpp"
#include "win32/overlay/stacking.hpp"

namespace trevale {
namespace {

using Microsoft::WRL::ComPtr;

constexpr int height = 160;

void report(int paints) {
    PROCESS_MEMORY_COUNTERS_EX counters{.cb = sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    constexpr double megabyte = 1024 * 1024;
    std::fputs(fmt::format("{} paints, working set {:.1f} MB, committed {:.1f} MB\n", paints,
                           static_cast<double>(counters.WorkingSetSize) / megabyte,
                           static_cast<double>(counters.PagefileUsage) / megabyte)
                   .c_str(),
               stdout);
    std::fflush(stdout);
}

int failed(const char* call, HRESULT result) {
    std::fputs(fmt::format("{} failed: 0x{:08X}\n", call, static_cast<unsigned long>(result)).c_str(),
               stdout);
    return 1;
}

// A DIB section selected into a memory DC, for as long as the object lives.
class Canvas {
public:
    Canvas()
        : bitmap_(CreateDIBSection(nullptr, &format_, DIB_RGB_COLORS, &bits_, nullptr, 0)),
          selection_(dc_, bitmap_) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() = default;

    HDC dc() const { return dc_; }

private:
    struct OwnedDc {
        HDC dc = CreateCompatibleDC(nullptr);
        ~OwnedDc() { DeleteDC(dc); }
        operator HDC() const { return dc; }
    };

    BITMAPINFO format_{.bmiHeader = {sizeof(BITMAPINFOHEADER), hud_width, -height, 1, 32}};
    void* bits_ = nullptr;
    OwnedDc dc_;
    GdiObject bitmap_;
    GdiSelection selection_;
};

enum class Texts { Changing, Same, None };

int paint_bare(int paints, int every, Texts texts) {
    HWND window =
        CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                        WS_POPUP | WS_VISIBLE, 20, 20, hud_width, height, nullptr, nullptr, nullptr, nullptr);
    ComPtr<ID2D1Factory> direct2d;
    ComPtr<IDWriteFactory> direct_write;
    ComPtr<IDWriteTextFormat> format;
    ComPtr<ID2D1DCRenderTarget> target;
    ComPtr<ID2D1SolidColorBrush> brush;
    if (const HRESULT result = D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, direct2d.GetAddressOf());
        FAILED(result)) {
        return failed("D2D1CreateFactory", result);
    }
    if (const HRESULT result = DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                                   reinterpret_cast<IUnknown**>(direct_write.GetAddressOf()));
        FAILED(result)) {
        return failed("DWriteCreateFactory", result);
    }
    if (const HRESULT result = direct_write->CreateTextFormat(
            L"Segoe UI", nullptr, DWRITE_FONT_WEIGHT_SEMI_BOLD, DWRITE_FONT_STYLE_NORMAL,
            DWRITE_FONT_STRETCH_NORMAL, 13, L"pt-BR", &format);
        FAILED(result)) {
        return failed("CreateTextFormat", result);
    }
    if (const HRESULT result = direct2d->CreateDCRenderTarget(&hud_target_properties, &target);
        FAILED(result)) {
        return failed("CreateDCRenderTarget", result);
    }
    if (const HRESULT result = target->CreateSolidColorBrush({1, 1, 1, 1}, &brush); FAILED(result)) {
        return failed("CreateSolidColorBrush", result);
    }

    const Canvas canvas;
    HDC screen = GetDC(nullptr);
    for (int paint = 1; paint <= paints; ++paint) {
        const int shown = texts == Texts::Changing ? paint : 0;
        const std::wstring badge = to_utf16(fmt::format("{},{}s", shown / 10, shown % 10));
        const std::wstring status = to_utf16(fmt::format("Time {} · Lurando {}", shown % 7, shown));
        ComPtr<IDWriteTextLayout> layout;
        DWRITE_TEXT_METRICS metrics{};
        if (const HRESULT result = direct_write->CreateTextLayout(
                status.data(), static_cast<UINT32>(status.size()), format.Get(), 400, 24, &layout);
            FAILED(result)) {
            return failed("CreateTextLayout", result);
        }
        layout->GetMetrics(&metrics);

        const RECT bounds{0, 0, hud_width, height};
        if (const HRESULT result = target->BindDC(canvas.dc(), &bounds); FAILED(result)) {
            return failed("BindDC", result);
        }
        target->BeginDraw();
        target->Clear({0.1F, 0.1F, 0.12F, 1});
        brush->SetColor({0.2F, 0.6F, 1, 1});
        target->FillRoundedRectangle({{250, 10, 320, 34}, 6, 6}, brush.Get());
        brush->SetColor({1, 1, 1, 1});
        if (texts != Texts::None) {
            target->DrawText(badge.data(), static_cast<UINT32>(badge.size()), format.Get(),
                             {256, 10, 316, 34}, brush.Get(), D2D1_DRAW_TEXT_OPTIONS_CLIP);
            target->DrawText(status.data(), static_cast<UINT32>(status.size()), format.Get(),
                             {10, 50, 10 + metrics.width, 74}, brush.Get(), D2D1_DRAW_TEXT_OPTIONS_CLIP);
            target->DrawText(L"Pressione F1", 12, format.Get(), {10, 90, 320, 114}, brush.Get());
        }
        if (const HRESULT result = target->EndDraw(); FAILED(result)) return failed("EndDraw", result);

        POINT destination{20, 20};
        SIZE extent{hud_width, height};
        POINT source{};
        BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255};
        UpdateLayeredWindow(window, screen, &destination, &extent, canvas.dc(), &source, 0, &blend,
                            ULW_ALPHA);
        if (paint % every == 0) report(paint);
    }
    ReleaseDC(nullptr, screen);
    return 0;
}

int paint_ours(int paints, int every) {
    HudState state{.focus = {FocusState::Kind::Focused, WindowId{1}},
                   .title = "Trevale · Rotação 2-2-2",
                   .hint = "Próximo: combo do Time 2",
                   .lines = {"Pressione F1 quando a área estiver cheia"},
                   .client_rect = ClientRect{0, 0, 800, 600}};
    const auto hud = HudHandle::spawn(state, {}).value();
    HWND window = FindWindowW(hud_window_class, L"Trevale HUD");
    if (window == nullptr) return 1;

    const Canvas canvas;
    for (int paint = 1; paint <= paints; ++paint) {
        state.badge = fmt::format("{},{}s", paint / 10, paint % 10);
        state.status = fmt::format("Time {} · Lurando {}", paint % 7, paint);
        hud->update(state);
        // Answered on the display's thread once it has taken the new state.
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
        if (paint % every == 0) report(paint);
    }
    return 0;
}

}  // namespace
}  // namespace trevale

int wmain(int argc, wchar_t** argv) {
    using namespace trevale;
    if (argc != 4) return 2;
    const std::wstring mode = argv[1];
    const int paints = _wtoi(argv[2]);
    const int every = std::max(1, _wtoi(argv[3]));
    report(0);
    if (mode == L"bare") return paint_bare(paints, every, Texts::Changing);
    if (mode == L"bare-same") return paint_bare(paints, every, Texts::Same);
    if (mode == L"bare-no-text") return paint_bare(paints, every, Texts::None);
    if (mode == L"ours") return paint_ours(paints, every);
    return 2;
}
