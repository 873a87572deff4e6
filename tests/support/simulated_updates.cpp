#include "tests/support/simulated_updates.hpp"

#include "base/parker.hpp"
#include "win32/http.hpp"
#include "win32/staged_program.hpp"

namespace trevale {

using test::simulated_updates;

test::SimulatedUpdates& test::simulated_updates() {
    static SimulatedUpdates updates;
    return updates;
}

std::expected<void, std::string> http_get(const HttpRequest& request, const HttpListener& listener) {
    simulated_updates().requested.push_back(request.target);
    const auto& served = simulated_updates().served;
    const auto resource = served.contains(request.target) ? served.at(request.target)
                                                          : test::SimulatedUpdates::Resource{.status = 404};
    if (!listener.head({resource.status, resource.body.size()})) return {};
    for (const char byte : resource.body) {
        if (resource.pause_per_byte > 0ns) sleep_for(resource.pause_per_byte);
        if (!listener.body({byte})) break;
    }
    return {};
}

struct StagedProgram::State {
    std::string bytes;
};

StagedProgram::StagedProgram(std::unique_ptr<State> state) : state_(std::move(state)) {}
StagedProgram::~StagedProgram() = default;

Win32Result<std::unique_ptr<StagedProgram>> StagedProgram::create(const Path& /*path*/,
                                                                  std::string_view bytes) {
    if (simulated_updates().disk_is_full) return win32_failure(Win32Error::Api{"WriteFile", "disco cheio"});
    return std::unique_ptr<StagedProgram>(new StagedProgram(std::make_unique<State>(std::string(bytes))));
}

Win32Result<> StagedProgram::start(std::string_view /*arguments*/) {
    if (simulated_updates().shell_refuses)
        return win32_failure(Win32Error::Api{"ShellExecuteExW", "acesso negado"});
    simulated_updates().started.push_back(state_->bytes);
    return {};
}

}  // namespace trevale
