#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/window_info.hpp"
#include "win32/error.hpp"

namespace trevale::host {

// In pixels of a 96 dpi screen.
struct LogicalSize {
    int width = 0;
    int height = 0;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

struct WindowOptions {
    std::string label;
    std::string page;  // relative to the page's origin
    std::string title;
    LogicalSize inner_size;
    LogicalSize min_inner_size;
    Color background;
    std::string browser_arguments;
    std::filesystem::path user_data_dir;
    bool developer_tools = false;
};

struct HttpResponse {
    int status = 0;
    std::string_view reason;
    std::string headers;  // lines separated by CR LF
    std::string body;
};

// A resizable top-level window filled by a web view. Main thread only.
class WebWindow {
public:
    struct Events {
        // Once, unless the window is destroyed first: the page is on its way, or there is no web view.
        std::function<void(Win32Result<>)> created;
        std::function<void()> destroyed;
        std::function<bool(std::string_view address)> may_navigate;
        std::function<HttpResponse(std::string_view address)> serve;
        std::function<void(std::string_view source, std::string_view json)> message;
    };

    // Given the runtime's number for the kind of failure, when that can be read.
    using ProcessFailed = std::function<void(std::optional<std::uint32_t>)>;

    // Opens the window hidden and starts to create its web view.
    static Win32Result<std::shared_ptr<WebWindow>> create(const WindowOptions& options, Events events);
    // Destroys the window without telling anyone.
    ~WebWindow();

    WindowId native_handle() const;

    void unminimize();
    void show();
    void focus();
    void destroy();

    void post_message(std::string_view json);

    // Reports failures of the browser's processes; the result is the main one's id, when it is known.
    Win32Result<std::optional<std::uint32_t>> watch_processes(ProcessFailed on_failure);

private:
    struct Native;

    explicit WebWindow(std::shared_ptr<Native> native);

    std::shared_ptr<Native> native_;
};

}  // namespace trevale::host
