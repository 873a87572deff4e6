#pragma once

#include <windows.h>

#include <d2d1.h>
#include <dwrite.h>
#include <wrl/client.h>

#include <array>
#include <optional>
#include <string_view>

#include "win32/error.hpp"
#include "win32/hud/display_list.hpp"

namespace trevale {

// The display's render target. At 96 dots per inch a unit is a pixel, whatever the monitor's scale.
inline constexpr D2D1_RENDER_TARGET_PROPERTIES hud_target_properties{
    .type = D2D1_RENDER_TARGET_TYPE_DEFAULT,
    .pixelFormat = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE},
    .dpiX = 96,
    .dpiY = 96,
    .usage = D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE,
    .minLevel = D2D1_FEATURE_LEVEL_DEFAULT};

// Replays display lists with Direct2D and DirectWrite. It belongs to one thread.
class HudResources {
public:
    static Win32Result<HudResources> create();

    // A lost device is no error: the frame is dropped, and the next one builds the device's objects anew.
    Win32Result<> render(HDC dc, const DisplayList& list);

    std::optional<float> text_width(std::string_view text, HudFont font) const;

private:
    template <class Interface>
    using ComPtr = Microsoft::WRL::ComPtr<Interface>;

    Win32Result<> create_device_objects();
    IDWriteTextFormat* format(HudFont font) const;
    ID2D1Brush* brush(Color color) const;

    void draw(const shape::Box& box) const;
    void draw(const shape::RoundedBox& box) const;
    void draw(const shape::Circle& circle) const;
    void draw(const shape::Line& line) const;
    void draw(const shape::Text& text) const;

    ComPtr<ID2D1Factory> direct2d_;
    ComPtr<IDWriteFactory> direct_write_;
    std::array<ComPtr<IDWriteTextFormat>, hud_fonts.size()> formats_;
    // Both are empty until the first frame. One brush serves every shape: recolouring it costs nothing.
    ComPtr<ID2D1DCRenderTarget> target_;
    ComPtr<ID2D1SolidColorBrush> brush_;
};

}  // namespace trevale
