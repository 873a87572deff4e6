#pragma once

#include <functional>
#include <memory>

#include "win32/error.hpp"

namespace trevale::host {

// The main thread's message loop. It belongs to the thread that creates it.
class MessagePump {
public:
    // `on_wake` runs on that thread after wake(), also inside the loop of a menu or a window drag.
    static Win32Result<std::unique_ptr<MessagePump>> create(std::function<void()> on_wake);
    ~MessagePump();

    void run();
    void wake();  // from any thread
    void stop();  // makes run() return

private:
    struct Native;

    explicit MessagePump(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace trevale::host
