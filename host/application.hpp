#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/command_handler.hpp"
#include "host/context.hpp"
#include "host/task_pool.hpp"
#include "host/web_window.hpp"
#include "win32/error.hpp"

namespace trevale::host {

class MessagePump;
class PageBridge;

// The web-view application: the event loop and the windows that show the packaged page.
// The thread that creates it is the main thread.
class Application {
public:
    struct Hooks {
        std::function<void()> setup;  // once, when the event loop is ready
        CommandHandler commands;
        // Asked on exit() and when the last window closes.
        std::function<bool()> may_exit;
    };

    struct WindowHooks {
        // Called once, with the window when its web view is up. A window that failed no longer exists.
        std::function<void(Win32Result<WebWindow*>)> created;
        std::function<void()> destroyed;
    };

    static Win32Result<std::unique_ptr<Application>> create(const ApplicationContext& context);
    ~Application();

    // Runs the event loop until an exit is let through, closes the windows and returns the exit code.
    int run(Hooks hooks);

    // Opens a hidden window on the packaged page. Main thread only.
    void create_window(const WindowOptions& options, WindowHooks hooks);
    // Null when there is none. Main thread only.
    std::shared_ptr<WebWindow> find_webview_window(std::string_view label) const;

    // The rest may be called from any thread, and never waits for the main thread.

    const ApplicationContext& context() const { return context_; }
    bool has_window(std::string_view label) const;

    // Queues a task for the main thread; false once the event loop has ended.
    bool post(Task task);
    // Sends an event to its listeners in every window; the payload is JSON text.
    void emit(std::string_view event, std::string payload);
    void exit(int code);

private:
    struct Window {
        std::shared_ptr<WebWindow> native;
        std::shared_ptr<PageBridge> bridge;  // of the document being shown
        WindowHooks hooks;
    };

    explicit Application(const ApplicationContext& context);

    void run_posted_tasks();
    void request_exit(int code);

    WebWindow::Events window_events(const std::string& label);
    Window take_window(const std::string& label);
    void window_created(const std::string& label, const Win32Result<>& result);
    void window_destroyed(const std::string& label);
    void start_document(const std::string& label);
    HttpResponse serve(std::string_view address) const;

    const ApplicationContext context_;
    Hooks hooks_;
    std::unique_ptr<MessagePump> pump_;
    int exit_code_ = 0;

    // Guards the queue, and the set of windows, which only the main thread changes.
    mutable std::mutex mutex_;
    std::deque<Task> posted_;
    bool ended_ = false;
    std::map<std::string, Window, std::less<>> windows_;
};

}  // namespace trevale::host
