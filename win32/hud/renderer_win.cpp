/*
 * Draws display lists with Direct2D and measures text with DirectWrite. The factories and text
 * formats are made once at creation, while the render target and its brush wait for the first
 * render. When Direct2D reports the target as lost, both are dropped and the next render makes new
 * ones. The shapes share that one brush, which is recoloured for each drawing call.
 */
#include "win32/hud/renderer_win.hpp"

#include <string>

#include "base/text.hpp"
#include "win32/hresult_win.hpp"

namespace trevale {
namespace {

D2D1_COLOR_F to_d2d(Color color) {
    // Takes one byte of the colour and scales it to 0 to 1: for 0x38BDF8 a shift of 16 gives 0x38
    // = 56, or about 0.22.
    const auto channel = [&](unsigned shift) {
        return static_cast<float>((color.rgb >> shift) & 0xFFU) / 255;
    };
    return {channel(16), channel(8), channel(0), color.alpha};
}

D2D1_POINT_2F to_d2d(PointF point) {
    return {point.x, point.y};
}

D2D1_RECT_F to_d2d(RectF rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// On success the caller owns the format written to `created`.
HRESULT create_format(IDWriteFactory& factory, FontStyle style, IDWriteTextFormat** created) {
    const HRESULT result = factory.CreateTextFormat(
        L"Segoe UI", nullptr, static_cast<DWRITE_FONT_WEIGHT>(style.weight), DWRITE_FONT_STYLE_NORMAL,
        DWRITE_FONT_STRETCH_NORMAL, style.size, L"pt-BR", created);
    if (FAILED(result)) return result;

    // The format is usable even if one of these refinements is refused.
    IDWriteTextFormat* format = *created;
    format->SetTextAlignment(style.centred ? DWRITE_TEXT_ALIGNMENT_CENTER : DWRITE_TEXT_ALIGNMENT_LEADING);
    // Centres the line vertically in its rectangle, whatever `style.centred` does sideways.
    format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
    format->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    Microsoft::WRL::ComPtr<IDWriteInlineObject> ellipsis;
    factory.CreateEllipsisTrimmingSign(format, &ellipsis);
    const DWRITE_TRIMMING trimming{.granularity = DWRITE_TRIMMING_GRANULARITY_CHARACTER};
    // Text too wide for its rectangle is cut between characters and ends in an ellipsis. If the
    // sign could not be made, the pointer is null and the text is cut without one.
    format->SetTrimming(&trimming, ellipsis.Get());
    return S_OK;
}

}  // namespace

Win32Result<HudResources> HudResources::create() {
    HudResources resources;
    // A single-threaded factory does no locking, so it and the objects made from it must be kept
    // to one thread at a time.
    HRESULT result = D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, resources.direct2d_.GetAddressOf());
    if (FAILED(result)) return std::unexpected(hresult_error("D2D1CreateFactory", result));

    result = DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                 reinterpret_cast<IUnknown**>(resources.direct_write_.GetAddressOf()));
    if (FAILED(result)) return std::unexpected(hresult_error("DWriteCreateFactory", result));

    for (std::size_t i = 0; i < hud_fonts.size(); ++i) {
        // `format` looks fonts up by the enum's value, so `hud_fonts` must stand in the order of
        // HudFont.
        result = create_format(*resources.direct_write_.Get(), hud_fonts[i], &resources.formats_[i]);
        if (FAILED(result)) return std::unexpected(hresult_error("CreateTextFormat", result));
    }
    return resources;
}

Win32Result<> HudResources::render(HDC dc, const DisplayList& list) {
    // The brush stands for both device objects, since the target is stored after it and they are
    // dropped together.
    if (!brush_) {
        if (auto created = create_device_objects(); !created) return created;
    }

    const RECT bounds{0, 0, list.width, list.height};
    // Each paint brings its own device context, so the target is bound anew before BeginDraw.
    HRESULT result = target_->BindDC(dc, &bounds);
    if (SUCCEEDED(result)) {
        target_->BeginDraw();
        target_->Clear(to_d2d(list.background));
        for (const Shape& next : list.shapes) std::visit([this](const auto& drawn) { draw(drawn); }, next);
        // Drawing calls return no result of their own; Direct2D keeps the first error and reports
        // it here.
        result = target_->EndDraw();
    }

    // A lost target is no error for the caller. The brush belongs to the target, so it has to go
    // too.
    if (result == static_cast<HRESULT>(D2DERR_RECREATE_TARGET)) {
        brush_.Reset();
        target_.Reset();
    } else if (FAILED(result)) {
        return std::unexpected(hresult_error("Direct2D::EndDraw", result));
    }
    return {};
}

std::optional<float> HudResources::text_width(std::string_view text, HudFont font) const {
    const std::wstring units = to_utf16(text);
    ComPtr<IDWriteTextLayout> layout;
    DWRITE_TEXT_METRICS metrics{};
    // DirectWrite counts UTF-16 units, so the length comes from the converted string and not from
    // `text`.
    if (FAILED(direct_write_->CreateTextLayout(units.data(), static_cast<UINT32>(units.size()), format(font),
                                               400, 24, &layout)) ||
        FAILED(layout->GetMetrics(&metrics))) {
        return std::nullopt;
    }
    // Trailing spaces count, so "a " measures wider than "a".
    return metrics.widthIncludingTrailingWhitespace;
}

Win32Result<> HudResources::create_device_objects() {
    ComPtr<ID2D1DCRenderTarget> target;
    HRESULT result = direct2d_->CreateDCRenderTarget(&hud_target_properties, &target);
    if (FAILED(result)) return std::unexpected(hresult_error("CreateDCRenderTarget", result));
    // The first colour does not matter, since `brush` sets one before each use.
    result = target->CreateSolidColorBrush(to_d2d(Color{}), &brush_);
    if (FAILED(result)) return std::unexpected(hresult_error("Direct2D::CreateSolidColorBrush", result));
    // Stored after the brush was made, so that a failure leaves both members empty and the next
    // render starts over.
    target_ = target;
    return {};
}

IDWriteTextFormat* HudResources::format(HudFont font) const {
    return formats_.at(static_cast<std::size_t>(font)).Get();
}

// Returns the shared brush, so the colour holds until the next call; ask for it anew for each
// shape.
ID2D1Brush* HudResources::brush(Color color) const {
    brush_->SetColor(to_d2d(color));
    return brush_.Get();
}

void HudResources::draw(const shape::Box& box) const {
    target_->FillRectangle(to_d2d(box.rect), brush(box.color));
}

void HudResources::draw(const shape::RoundedBox& box) const {
    const D2D1_ROUNDED_RECT outline{to_d2d(box.rect), box.radius, box.radius};
    // `shape::filled` in place of a stroke width asks for a solid shape instead of an outline.
    if (box.stroke == shape::filled) {
        target_->FillRoundedRectangle(outline, brush(box.color));
    } else {
        target_->DrawRoundedRectangle(outline, brush(box.color), box.stroke);
    }
}

void HudResources::draw(const shape::Circle& circle) const {
    const D2D1_ELLIPSE outline{to_d2d(circle.centre), circle.radius, circle.radius};
    if (circle.stroke == shape::filled) {
        target_->FillEllipse(outline, brush(circle.color));
    } else {
        target_->DrawEllipse(outline, brush(circle.color), circle.stroke);
    }
}

void HudResources::draw(const shape::Line& line) const {
    target_->DrawLine(to_d2d(line.from), to_d2d(line.to), brush(line.color), line.stroke);
}

void HudResources::draw(const shape::Text& text) const {
    const std::wstring units = to_utf16(text.text);
    // The format's trimming deals with width; the clip option also cuts glyphs that are too tall
    // for the rectangle.
    target_->DrawText(units.data(), static_cast<UINT32>(units.size()), format(text.font), to_d2d(text.rect),
                      brush(text.color), D2D1_DRAW_TEXT_OPTIONS_CLIP, DWRITE_MEASURING_MODE_NATURAL);
}

}  // namespace trevale
