// Whatever the page sends to the running program gets exactly one well-formed reply, and what is refused
// saves nothing.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "base/panic.hpp"
#include "tests/support/running_shell.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale {
namespace {

void send_and_check(test::RunningShell& program, std::string message) {
    auto& window = program.host.window();
    const auto revision = [&] { return program.shell.engine->store().snapshot().revision; };
    const auto before = revision();

    // A reload, so that no listener of an earlier input is left.
    program.host.on_main_thread([&] { window.events.may_navigate(host::page_origin); });
    window.received.clear();
    program.host.send(std::move(message));
    if (window.received.empty()) test::advance(1min);

    invariant(window.received.size() == 1, "not exactly one reply");
    const auto reply = nlohmann::json::parse(window.received.front());
    invariant(reply.contains("id"), "a reply without an id");
    if (reply.at("ok") == true) return invariant(reply.contains("value"), "a success without a value");
    invariant(reply.at("error").is_string() && revision() == before, "a failure that saved, or has no text");
}

}  // namespace
}  // namespace trevale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static trevale::test::RunningShell program;
    // Or the watchdog would replace the window.
    if (!program.shell.settings_window.is_ready()) program.host.invoke("show_settings_window");
    trevale::send_and_check(program, std::string(data, data + size));
    return 0;
}
