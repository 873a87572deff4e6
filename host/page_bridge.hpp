#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/command_handler.hpp"
#include "host/permissions.hpp"

namespace trevale::host {

// The conversation with one document, in JSON objects:
//
//   request  {"id": 7, "command": "get_app_info", "args": {}}
//   reply    {"id": 7, "ok": true, "value": ...}  or  {"id": 7, "ok": false, "error": "..."}
//   event    {"event": "config-updated", "listener": 1, "payload": ...}
//
// A request whose id cannot be read is answered with a null id. Listeners and unanswered calls end
// with the bridge, so a reloaded page hears nothing meant for the one before it. Main thread only.
class PageBridge : public std::enable_shared_from_this<PageBridge> {
public:
    struct Wiring {
        std::string window_label;
        PagePermissionTable permissions;
        CommandHandler handler;
        std::function<void(std::string_view)> send_to_page;
        std::function<void(std::function<void()>)> post_to_main_thread;  // called from any thread
    };

    static std::shared_ptr<PageBridge> create(Wiring wiring);

    // Takes one message from the document at the address `source`. Nothing about it is trusted.
    void receive(std::string_view source, std::string_view message);

    // Delivers an event to each of its listeners; the payload is JSON text.
    void emit(std::string_view event, std::string_view payload) const;

private:
    struct Request;

    explicit PageBridge(Wiring wiring) : wiring_(std::move(wiring)) {}

    void run_host_command(const Request& request);
    void run_own_command(Request request);

    Wiring wiring_;
    std::map<std::uint64_t, std::string> listeners_;
    std::uint64_t last_listener_ = 0;
};

}  // namespace trevale::host
