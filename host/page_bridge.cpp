#include "host/page_bridge.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "base/text.hpp"
#include "host/call.hpp"
#include "host/origin.hpp"

namespace trevale::host {
namespace {

using nlohmann::json;

// Copying and printing a value recurse, so a message must not choose how deep that goes.
constexpr int max_nesting = 128;

bool nests_deeper_than(const json& value, int depth) {
    if (!value.is_structured()) return false;
    return depth == 0 || std::any_of(value.begin(), value.end(), [depth](const json& child) {
               return nests_deeper_than(child, depth - 1);
           });
}

// The code unit of the escape \uXXXX at `at`, if one stands there.
std::optional<char16_t> escaped_unit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text.substr(at, 2) != "\\u") return std::nullopt;
    const char* const digits = text.data() + at + 2;
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    if (error != std::errc{} || end != digits + 4) return std::nullopt;
    return unit;
}

// A text in the page may hold half of a surrogate pair (a paste of broken text gives one), which its
// JSON writes as an escape that the parser refuses along with the whole message. Such a half reads as
// U+FFFD, as a conversion from UTF-16 does; every other byte stays as it was.
std::string mend_lone_surrogates(std::string_view message) {
    std::string mended;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\\') continue;
        const auto unit = escaped_unit(message, i);
        // Every other escape is two characters long: the u after an escaped backslash starts none.
        if (!unit) {
            ++i;
            continue;
        }
        const auto next = is_high_surrogate(*unit) ? escaped_unit(message, i + 6) : std::nullopt;
        if (next && is_low_surrogate(*next)) {
            i += 11;
            continue;
        }
        if (is_high_surrogate(*unit) || is_low_surrogate(*unit)) {
            mended.append(message.substr(copied, i - copied)).append("\\ufffd");
            copied = i + 6;
        }
        i += 5;
    }
    return mended.append(message.substr(copied));
}

// An error text may quote a path or a system message that is not valid UTF-8.
std::string json_string(std::string_view text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string reply_message(std::optional<std::uint64_t> id, const CommandResult& result) {
    const std::string id_text = id ? std::to_string(*id) : "null";
    if (result) return fmt::format(R"({{"id":{},"ok":true,"value":{}}})", id_text, *result);
    return fmt::format(R"({{"id":{},"ok":false,"error":{}}})", id_text, json_string(result.error()));
}

std::optional<std::uint64_t> unsigned_member(const json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_number_unsigned()) return std::nullopt;
    return member->get<std::uint64_t>();
}

std::optional<std::string> text_member(const json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace

struct PageBridge::Request {
    std::uint64_t id = 0;
    std::string command;
    json arguments;
};

std::shared_ptr<PageBridge> PageBridge::create(Wiring wiring) {
    return std::shared_ptr<PageBridge>(new PageBridge(std::move(wiring)));
}

void PageBridge::receive(std::string_view source, std::string_view message) {
    json parsed = json::parse(mend_lone_surrogates(message), nullptr, false);
    const auto id = unsigned_member(parsed, "id");
    const auto refuse = [&](std::string text) {
        wiring_.send_to_page(reply_message(id, std::unexpected(std::move(text))));
    };

    const auto command = text_member(parsed, "command");
    if (!id || !command) return refuse("Malformed message: expected an object with an id and a command");
    json arguments = parsed["args"].is_null() ? json::object() : std::move(parsed["args"]);
    if (!arguments.is_object()) return refuse("Malformed message: args of " + *command + " is not an object");
    if (nests_deeper_than(arguments, max_nesting)) {
        return refuse("Malformed message: args of " + *command + " is nested too deeply");
    }

    const bool is_host_command = command->starts_with(host_command_prefix);
    if (!is_local(source) ||
        (is_host_command && !wiring_.permissions.allows(wiring_.window_label, *command))) {
        return refuse(fmt::format("Command {} not allowed by ACL", *command));
    }
    Request request{*id, *command, std::move(arguments)};
    is_host_command ? run_host_command(request) : run_own_command(std::move(request));
}

void PageBridge::emit(std::string_view event, std::string_view payload) const {
    for (const auto& [listener, wanted] : listeners_) {
        if (wanted != event) continue;
        wiring_.send_to_page(fmt::format(R"({{"event":{},"listener":{},"payload":{}}})", json_string(event),
                                         listener, payload));
    }
}

// Answers at once, so that the page knows a listener's id before its first event.
void PageBridge::run_host_command(const Request& request) {
    const auto answer = [&](const CommandResult& result) {
        wiring_.send_to_page(reply_message(request.id, result));
    };
    const auto refuse_argument = [&](std::string_view key) {
        answer(std::unexpected(fmt::format("Command {} needs a valid argument {}", request.command, key)));
    };

    if (request.command == "plugin:event|listen") {
        const auto event = text_member(request.arguments, "event");
        if (!event) return refuse_argument("event");
        listeners_.emplace(++last_listener_, *event);
        answer(std::to_string(last_listener_));
    } else if (request.command == "plugin:event|unlisten") {
        const auto listener = unsigned_member(request.arguments, "listener");
        if (!listener) return refuse_argument("listener");
        listeners_.erase(*listener);
        answer("null");
    } else {
        answer(std::unexpected(fmt::format("Command {} is not available", request.command)));
    }
}

void PageBridge::run_own_command(Request request) {
    auto deliver = [id = request.id, weak = weak_from_this(),
                    post = wiring_.post_to_main_thread](const CommandResult& result) {
        post([weak, message = reply_message(id, result)] {
            if (const auto bridge = weak.lock()) bridge->wiring_.send_to_page(message);
        });
    };
    Call call{request.command, std::move(request.arguments), wiring_.window_label, Reply(std::move(deliver))};
    if (!wiring_.handler(call)) {
        call.reply.send(std::unexpected(fmt::format("Command {} not found", request.command)));
    }
}

}  // namespace trevale::host
