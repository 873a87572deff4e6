#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "app/update/feed.hpp"

// The three steps of an update. Each one blocks, so none is for the main thread.
namespace trevale {

struct Shell;

struct AvailableUpdate {
    std::string version;
    std::optional<std::string> notes;
    FeedPlatformEntry installer;
    std::string public_key;
};

// Nothing when the channel has no newer version. Takes 3 s at most.
std::expected<std::optional<AvailableUpdate>, std::string> check_update(const Shell& shell,
                                                                        std::string_view channel);

// The installer's bytes, given only once their signature holds.
std::expected<std::string, std::string> download_update(const AvailableUpdate& update);

// Stops the engine, starts the installer and ends the process. The caller holds the install guard.
std::expected<void, std::string> install_update(Shell& shell, const AvailableUpdate& update,
                                                std::string_view installer);

}  // namespace trevale
