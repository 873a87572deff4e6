#pragma once

#include <expected>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace trevale::host {

// A command's value as JSON text, or its failure as plain text.
using CommandResult = std::expected<std::string, std::string>;

// The way back to the page for one call, usable from any thread. The page gets exactly one answer:
// a second one is dropped, and a reply that is destroyed unanswered fails the call.
class Reply {
public:
    explicit Reply(std::function<void(CommandResult)> deliver) : deliver_(std::move(deliver)) {}
    Reply(Reply&& other) noexcept : deliver_(std::exchange(other.deliver_, nullptr)) {}
    Reply& operator=(Reply&&) = delete;
    ~Reply() { send(std::unexpected("Command ended without an answer")); }

    void send(CommandResult result) {
        if (const auto deliver = std::exchange(deliver_, nullptr)) deliver(std::move(result));
    }

private:
    std::function<void(CommandResult)> deliver_;
};

// One request for a command of the program. It always comes from the packaged page.
struct Call {
    std::string command;
    nlohmann::json arguments;  // always an object
    std::string window_label;
    Reply reply;
};

}  // namespace trevale::host
