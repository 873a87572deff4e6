#include "app/update/pending.hpp"

#include <fmt/core.h>

#include "app/json/payloads.hpp"
#include "app/shell.hpp"
#include "core/app_version.hpp"

namespace trevale {

void PendingUpdateState::set(std::string_view channel, std::string_view version) {
    const std::scoped_lock lock(mutex_);
    versions_[std::string(channel)] = version;
}

void PendingUpdateState::clear(std::string_view channel) {
    const std::scoped_lock lock(mutex_);
    versions_.erase(std::string(channel));
}

std::optional<UpdatePendingPayload> PendingUpdateState::get(std::optional<std::string_view> channel) const {
    const std::scoped_lock lock(mutex_);
    const auto found = channel ? versions_.find(*channel) : versions_.begin();
    if (found == versions_.end()) return std::nullopt;
    return UpdatePendingPayload{.version = found->second, .channel = found->first};
}

void publish_pending_update(Shell& shell, std::string_view version, std::string_view channel) {
    shell.pending_updates.set(channel, version);
    const UpdatePendingPayload payload{.version = std::string(version), .channel = std::string(channel)};
    shell.application->emit("update-pending", to_json(payload));
}

void withdraw_pending_update(Shell& shell, std::string_view channel) {
    shell.pending_updates.clear(channel);
    shell.application->emit("update-pending-cleared", to_json(std::string(channel)));
}

std::optional<std::string> describe_available_update(std::string_view current, std::string_view latest,
                                                     std::string_view channel) {
    const auto running = AppVersion::parse(current);
    const auto offered = AppVersion::parse(latest);
    if (!running || !offered || *offered <= *running) return std::nullopt;
    return fmt::format("versão {} disponível no canal {} (atual {})", latest, channel, current);
}

}  // namespace trevale
