#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.hpp"

namespace trevale {

struct HttpRequest {
    bool secure = true;
    std::string host;
    std::uint16_t port = 0;
    std::string target;  // the path and the query, already percent-encoded
    std::string accept;
    std::string user_agent;
    Duration step_timeout{};  // for each of resolving, connecting, sending and every read
};

struct HttpHead {
    std::uint32_t status = 0;
    std::optional<std::uint64_t> content_length;
};

// Gets the head and then the body, piece by piece. Returning false ends the transfer.
struct HttpListener {
    std::function<bool(HttpHead)> head;
    std::function<bool(std::string)> body;
};

inline constexpr std::string_view broken_transfer_text = "a transferência foi interrompida";

// A blocking GET with the system's TLS, certificate store and proxy. It follows redirections, but never
// from https to http. A body that was cut off can look complete. The error is worded for the player.
std::expected<void, std::string> http_get(const HttpRequest& request, const HttpListener& listener);

}  // namespace trevale
