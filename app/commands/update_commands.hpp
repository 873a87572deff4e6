#pragma once

#include <optional>
#include <string>

#include "app/commands/command.hpp"
#include "app/json/payloads.hpp"

// These take the channel from the page, saved or not, and never from the settings.
namespace trevale {

std::optional<UpdatePendingPayload> pending_update(Shell& shell, const std::optional<std::string>& channel);

// A failed check is told in `detail`, and leaves the pending update as it was.
UpdateCheckResult check_for_updates(Shell& shell, const std::optional<std::string>& channel);

// When all goes well the process ends before this answers.
Answer<> install_update_now(Shell& shell, const std::optional<std::string>& channel);

}  // namespace trevale
