#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/thread.hpp"
#include "host/application.hpp"
#include "host/origin.hpp"
#include "host/tray_icon.hpp"

namespace trevale::test {

struct SimulatedWebWindow {
    host::WindowOptions options;
    host::WebWindow::Events events;
    host::WebWindow::ProcessFailed process_failed;
    bool open = true;
    int reveals = 0;                    // times that it was given the focus
    std::vector<std::string> received;  // by its page
};

// What the native build has in place of the message loop, the web view and the notification area.
// Make one before the application. Every step returns once the program has nothing more to do at that
// instant; only then may a test read the members.
class SimulatedHost {
public:
    SimulatedHost();
    ~SimulatedHost();
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;

    // Runs the application on a thread that plays the main one, until it exits or `stop` is called.
    void start(host::Application& application, host::Application::Hooks hooks);
    void stop();
    void on_main_thread(host::Task task);

    // These act on the newest window.
    SimulatedWebWindow& window() { return windows.back(); }
    void send(std::string message, std::string_view source = host::page_origin);
    // The reply to a command, or the empty text while there is none.
    std::string invoke(std::string_view command, std::string_view arguments = "{}");
    void fail_process(std::optional<std::uint32_t> kind);
    void close_window();

    void choose_tray_item(std::string_view text);

    std::deque<SimulatedWebWindow> windows;  // all that were ever created
    WindowId window_handle{};                // the one that they all report
    bool web_view_installed = true;
    std::optional<host::TrayIcon::Options> tray;
    std::optional<int> exit_code;

private:
    Thread main_thread_;
    int last_request_ = 0;
};

}  // namespace trevale::test
