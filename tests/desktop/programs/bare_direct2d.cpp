// The least that an overlay can be, as the yardstick of memory and start-up: one line drawn with Direct2D.
#include <windows.h>

#include <d2d1.h>
#include <dwrite.h>

#include "base/process.hpp"
#include "win32/message_loop_win.hpp"

int wmain() {
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP | WS_VISIBLE,
                                  20, 20, 300, 120, nullptr, nullptr, nullptr, nullptr);
    trevale::write_to_console("window\n");

    ID2D1Factory* direct2d = nullptr;
    ID2D1HwndRenderTarget* target = nullptr;
    ID2D1SolidColorBrush* brush = nullptr;
    IDWriteFactory* direct_write = nullptr;
    IDWriteTextFormat* format = nullptr;
    if (FAILED(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &direct2d)) ||
        FAILED(direct2d->CreateHwndRenderTarget({}, {.hwnd = window, .pixelSize = {300, 120}}, &target)) ||
        FAILED(target->CreateSolidColorBrush({1, 1, 1, 1}, &brush)) ||
        FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                   reinterpret_cast<IUnknown**>(&direct_write))) ||
        FAILED(direct_write->CreateTextFormat(L"Segoe UI", nullptr, DWRITE_FONT_WEIGHT_NORMAL,
                                              DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 14,
                                              L"pt-BR", &format))) {
        return 1;
    }
    target->BeginDraw();
    target->DrawText(L"Pronto", 6, format, {10, 10, 290, 110}, brush);
    target->EndDraw();
    trevale::write_to_console("drawn\n");
    trevale::run_message_loop();
    return 0;
}
