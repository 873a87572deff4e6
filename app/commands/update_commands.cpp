/*
 * Lets the page look for updates and install one. Checking asks the update source and then brings
 * the shell's pending update into line with the answer. Installing checks again instead of relying
 * on an earlier result, then downloads and installs under a guard, refusing while a session is
 * active.
 */
#include "app/commands/update_commands.hpp"

#include "app/shell.hpp"
#include "app/update/install_guard.hpp"
#include "app/update/source.hpp"
#include "app/update/updater.hpp"

namespace trevale {
namespace {

constexpr const char* session_refusal =
    "Sessão ativa (Lure, rotação ou calibração em andamento): conclua ou pause antes de atualizar.";

}  // namespace

std::optional<UpdatePendingPayload> pending_update(Shell& shell, const std::optional<std::string>& channel) {
    return shell.pending_updates.get(channel);
}

UpdateCheckResult check_for_updates(Shell& shell, const std::optional<std::string>& channel) {
    UpdateCheckResult result{.current_version = std::string(effective_app_version(shell)),
                             .channel = std::string(normalize_update_channel(channel))};
    // There are three outcomes: an error, an update, or an empty success meaning that the program
    // is current. Only the last one withdraws the pending update.
    const auto found = check_update(shell, result.channel);
    if (!found) {
        result.detail = found.error();
    } else if (const auto& update = *found) {
        publish_pending_update(shell, update->version, result.channel);
        result.available = true;
        result.latest_version = update->version;
        result.notes = update->notes;
        result.detail = describe_available_update(result.current_version, update->version, result.channel);
    } else {
        withdraw_pending_update(shell, result.channel);
    }
    return result;
}

Answer<> install_update_now(Shell& shell, const std::optional<std::string>& channel) {
    if (shell.engine->is_session_active()) return std::unexpected(session_refusal);
    const auto found = check_update(shell, normalize_update_channel(channel));
    if (!found) return std::unexpected(found.error());
    if (!*found) return std::unexpected("Nenhuma atualização disponível.");

    // Lives until the function returns, so it covers both download and installation. Installs run
    // as tasks and may overlap, and the second one stops at the check below before it downloads
    // anything.
    const InstallGuard guard(shell.settings_window);
    if (!guard.held()) return std::unexpected("Outra atualização já está em andamento.");
    const auto installer = download_update(**found);
    if (!installer) return std::unexpected(installer.error());
    // Asked again because a session may have begun during the download, and installing ends the
    // process.
    if (shell.engine->is_session_active()) return std::unexpected(session_refusal);
    return install_update(shell, **found, *installer);
}

}  // namespace trevale
