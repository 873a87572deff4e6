#pragma once

#include <memory>

#include "host/web_window.hpp"
#include "host/webview2/interfaces_win.hpp"

namespace trevale::host::webview2 {

// The web view inside one window. Until it has been created, and after close(), calls do nothing.
class WebView : public std::enable_shared_from_this<WebView> {
public:
    WebView(HWND parent, WindowOptions options, WebWindow::Events events);

    // Starts the creation, which ends in the `created` event.
    void start();
    // Ends a creation that is still under way with this error.
    void fail(const Win32Error& error);
    // No event follows this.
    void close();

    void fill_parent();
    void parent_moved();
    void take_focus();
    void post_message(std::string_view json);
    Win32Result<std::optional<std::uint32_t>> watch_processes(WebWindow::ProcessFailed on_failure);

private:
    enum class State { Creating, Running, Closed };

    // A handler that calls `method` for as long as the view is open.
    template <typename Interface, typename Args>
    ComPtr<Interface> on_event(void (WebView::*method)(Args*));

    void environment_created(HRESULT result, IUnknown* environment);
    void controller_created(HRESULT result, Controller* controller);
    Win32Result<> load_page();
    Win32Result<> restrict_browser_features();
    Win32Result<> add_handlers();

    void navigation_starting(NavigationStartingArgs* args);
    void resource_requested(ResourceRequestedArgs* args);
    void message_received(MessageReceivedArgs* args);
    void process_failed(ProcessFailedArgs* args);

    HWND parent_;
    WindowOptions options_;
    WebWindow::Events events_;
    WebWindow::ProcessFailed on_process_failure_;
    State state_ = State::Creating;
    bool retried_ = false;
    ComPtr<Environment> environment_;
    ComPtr<Controller> controller_;
    ComPtr<Core> core_;
};

}  // namespace trevale::host::webview2
