#include "app/update/updater.hpp"

#include <fmt/core.h>

#include "app/shell.hpp"
#include "app/update/fetch.hpp"
#include "app/update/signature.hpp"
#include "app/update/source.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "base/process.hpp"
#include "win32/staged_program.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::update"};

constexpr TimeLimit feed_limit{3s, TimeLimit::Over::WholeExchange};
// A slow line may take as long as it needs, but a dead one must give the install guard back.
constexpr TimeLimit download_limit{30s, TimeLimit::Over::EachSilence};
constexpr Duration exit_limit = 10s;
constexpr std::uint32_t no_content = 204;

std::expected<std::optional<AvailableUpdate>, std::string> ask_feed(const Url& feed, std::string_view running,
                                                                    std::optional<std::string_view> kind) {
    const auto answer = fetch(feed, "application/json", feed_limit);
    if (!answer) return std::unexpected(answer.error());
    if (answer->status == no_content) return std::nullopt;

    const auto manifest = FeedManifest::parse(answer->body);
    if (!manifest) return std::unexpected(manifest.error());
    if (manifest->precedence <= AppVersion::parse(running).value()) return std::nullopt;
    const auto entry = manifest->entry_for(kind);
    if (!entry) return std::unexpected(entry.error());
    return AvailableUpdate{manifest->version, manifest->notes, *entry, update_public_key()};
}

Path new_installer_path() {
    return temporary_folder() / fmt::format("TrevaleMacro-update-{}-{}.exe", process_id(),
                                            Clock::now().time_since_epoch().count());
}

void stop_engine_before_installer(Shell& shell) {
    logger.info("instalador do update iniciado; encerrando motor antes de sair");
    if (shell.engine) shell.engine->shutdown();
}

Win32Result<> start_installer(Shell& shell, std::string_view installer) {
    const auto program = StagedProgram::create(new_installer_path(), installer);
    if (!program) return std::unexpected(program.error());
    stop_engine_before_installer(shell);
    return (*program)->start("/UPDATE");
}

}  // namespace

std::expected<std::optional<AvailableUpdate>, std::string> check_update(const Shell& shell,
                                                                        std::string_view channel) {
    channel = normalize_update_channel(channel);
    const std::string feed = update_feed_url(channel);
    logger.info("checando atualizações", {{"canal", channel}, {"feed", feed}});

    const auto kind = installer_kind();
    const auto url = Url::parse(expand_feed_url(feed, effective_app_version(shell), kind));
    if (!url) return std::unexpected("URL do feed: " + url.error());
    if (!url->is_https()) {
        return std::unexpected(
            "endpoints: The configured updater endpoint must use a secure protocol like `https`.");
    }

    auto found = ask_feed(*url, effective_app_version(shell), kind);
    if (!found) {
        logger.warn("feed de update indisponível (fail-open)", {{"err", found.error()}});
    } else if (*found) {
        logger.info("update disponível", {{"versao", (*found)->version}, {"canal", channel}});
    } else {
        logger.info(fmt::format("app atualizado (canal {})", channel));
    }
    return found;
}

std::expected<std::string, std::string> download_update(const AvailableUpdate& update) {
    logger.info("baixando update", {{"versao", update.version}});
    auto answer = fetch(update.installer.url, "application/octet-stream", download_limit);
    if (!answer) return std::unexpected("download: " + answer.error());
    const auto verified = verify_signature(answer->body, update.installer.signature, update.public_key);
    if (!verified) return std::unexpected("download: " + verified.error());
    return std::move(answer->body);
}

std::expected<void, std::string> install_update(Shell& shell, const AvailableUpdate& update,
                                                std::string_view installer) {
    logger.info("instalando update", {{"versao", update.version}});
    if (const auto started = start_installer(shell, installer); !started) {
        const bool engine_stopped = shell.engine && shell.engine->state().shutting_down;
        logger.error(engine_stopped
                         ? "instalador não iniciou e o motor já foi encerrado; feche e reabra o Trevale"
                         : "instalador não iniciou",
                     {{"err", started.error()}});
        return std::unexpected("instalação: " + to_string(started.error()));
    }

    // Only now do the windows and the tray icon go: after a failure the player needs them to quit.
    shell.tray.quitting = true;
    shell.application->exit(0);
    sleep_for(exit_limit);
    logger.warn("instalador do update voltou sem sair do processo (inesperado no Windows)");
    return {};
}

}  // namespace trevale
