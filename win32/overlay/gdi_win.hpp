#pragma once

#include <windows.h>

#include <memory>

namespace trevale {

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// Owns a brush, pen, font or bitmap.
using GdiObject = std::unique_ptr<void, DeleteGdiObject>;

// Keeps an object selected into a device context. GDI cannot delete one that is still selected.
class GdiSelection {
public:
    GdiSelection(HDC dc, const GdiObject& object) : dc_(dc), previous_(SelectObject(dc, object.get())) {}
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    ~GdiSelection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace trevale
