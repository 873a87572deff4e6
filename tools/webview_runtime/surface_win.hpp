#pragma once

#include <memory>
#include <string_view>

#include <windows.h>

namespace Gdiplus {
class Bitmap;
}

namespace trevale::stand_in {

// The child window in which a view appears. It shows the pictures that the relay takes of the page,
// and sends it the mouse and the keyboard.
class Surface {
public:
    Surface(HWND parent, int view);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    HWND window() const { return window_; }
    void show_picture(std::string_view png);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void paint() const;
    bool forward_input(UINT message, WPARAM wparam, LPARAM lparam) const;

    int view_;
    HWND window_;
    std::unique_ptr<Gdiplus::Bitmap> picture_;
};

}  // namespace trevale::stand_in
