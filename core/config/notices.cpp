/*
 * Builds the list of notices for the player from the configuration and the state of the running
 * program, and picks the one line for the heads-up display. build_notices passes one list through
 * the add functions and then sorts it by severity; the sort is stable, so notices of equal
 * severity stay in the order of those calls. hud_notice_line relies on the sorted list, because it
 * takes the first notice meant for the display and only counts the others. Notices that belong to
 * a composite or a shortcut slot also carry its id or slot.
 */
#include "core/config/notices.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/config/config.hpp"

namespace trevale {
namespace {

using Notices = std::vector<Notice>;
using enum NoticeSeverity;

// Indexed by HotkeySlot.
constexpr std::array<std::string_view, enum_names<HotkeySlot>.size()> slot_labels{
    "Ação principal", "Lure", "Guild daily", "Trocar modo", "Reiniciar rotação"};

// Starts from settings_only, so the result is a warning kept off the display, and adds the id that
// ties it to its composite.
Notice composite_notice(NoticeCode code, const CompositeAction& composite, std::string short_text,
                        std::string detail) {
    Notice notice = Notice::settings_only(code, std::move(short_text), std::move(detail));
    notice.composite_id = composite.id;
    return notice;
}

// Returns the first mouse step that the predicate accepts, or null if there is none. The pointer
// leads into composite.steps, so it is valid only as long as the composite lives and its steps do
// not change.
const composite_step::Mouse* find_mouse_step(const CompositeAction& composite, const auto& wanted) {
    for (const CompositeStep& step : composite.steps) {
        const auto* mouse = std::get_if<composite_step::Mouse>(&step);
        if (mouse != nullptr && wanted(*mouse)) return mouse;
    }
    return nullptr;
}

void add_startup_notices(const NoticeContext& context, Notices& notices) {
    if (const auto& warning = context.startup_warning) {
        // The prefix alone decides the case: with it the notice is a warning about ignored items,
        // without it an error saying that the defaults are in use. The detail shows the whole
        // text, prefix included.
        if (warning->starts_with(future_schema_prefix)) {
            notices.push_back(
                {NoticeCode::ConfigLoadFailed, Warning, "Config futura: itens ignorados", *warning});
        } else {
            notices.push_back(
                {NoticeCode::ConfigLoadFailed, Error, "Config não carregou: usando os padrões", *warning});
        }
    }
    if (context.portable_file_ignored) {
        notices.push_back({NoticeCode::PortableModeRemoved, Warning, "Modo portátil removido: use Exportar",
                           "O arquivo portable.txt ao lado do executável não tem mais efeito: as "
                           "configurações moram na pasta padrão. Use Importar e escolha o config-*.toml da "
                           "pasta do executável; depois apague o portable.txt."});
    }
}

void add_mode_notices(const Config& config, const NoticeContext& context, Notices& notices) {
    if (context.rotation_interrupted) {
        notices.push_back(
            {NoticeCode::RotationInterrupted, Error, "Rotação interrompida: reinicie",
             "A janela do jogo mudou ou um envio falhou. Vá a um local seguro e reinicie a sequência."});
    }
    if (context.plan_failure) {
        notices.push_back(
            {NoticeCode::PlanFailed, Warning, "Sem timer: o plano da rotação falhou",
             fmt::format("O planejador falhou ({}). A rotação segue sem timer: cada comando executa na hora.",
                         *context.plan_failure)});
    }
    // Each issue becomes its own notice, so a mode with three issues gives three notices with the
    // same code.
    for (const ReadinessIssue& issue : config.active_mode_readiness(context.controller_enabled).issues) {
        notices.push_back({NoticeCode::ModeIncomplete, Warning, issue.summary, issue.detail});
    }
}

void add_resize_notices(const Config& config, ClientSize window, Notices& notices) {
    // A stale calibration matters only if Lure can be toggled, or if directional aim is enabled
    // and binds_aim_action() holds. Otherwise a resized window brings up no notice here.
    const bool uses_screen = config.lure_toggle_available() ||
                             (config.capture.directional_aim_enabled && config.binds_aim_action());
    // The sizes must be equal: a calibration at 1920 × 1080 is stale in a window of 1920 × 1079. A
    // saved size that is not positive means there is no calibration to outdate, and
    // add_setup_notices covers that case for Lure.
    if (const ClientSize saved = config.calibration.client_size;
        uses_screen && saved.is_positive() && saved != window) {
        notices.push_back({NoticeCode::ScreenResized, Warning, "Janela mudou: recalibre a tela",
                           fmt::format("A janela está em {} × {} e a calibração é de {} × {}. Recalibre para "
                                       "usar Lure e Mira Direcional.",
                                       window.width, window.height, saved.width, saved.height)});
    }
    // The renew point is enough for this check, so a guild daily with only that point marked can
    // get this notice and the one about an incomplete calibration.
    if (const ClientSize saved = config.guild_daily.client_size;
        config.guild_daily.renew_point_valid() && saved != window) {
        notices.push_back({NoticeCode::GuildDailyResized, Warning, "Janela mudou: recalibre a guild daily",
                           fmt::format("A janela está em {} × {} e a guild daily foi calibrada em {} × {}. "
                                       "Calibre Renovar e Confirmar de novo.",
                                       window.width, window.height, saved.width, saved.height)});
    }
    for (const CompositeAction& composite : config.composite_actions) {
        // Steps without a marked point are left to add_composite_notices. The search ends at the
        // first stale step, so a composite gets at most one notice of this kind, and the detail
        // gives the size of that step even if others were marked at another size.
        const auto* stale = find_mouse_step(composite, [&](const composite_step::Mouse& mouse) {
            return mouse.is_marked() && mouse.client_size != window;
        });
        if (stale == nullptr) continue;
        const std::string_view name = trim(composite.name);
        notices.push_back(composite_notice(NoticeCode::CompositeMouseResized, composite,
                                           fmt::format("Composta \"{}\": recalibre os pontos", name),
                                           fmt::format("A janela está em {} × {}, mas a composta \"{}\" tem "
                                                       "ponto marcado em {} × {}. Marque o ponto novamente.",
                                                       window.width, window.height, name,
                                                       stale->client_size.width, stale->client_size.height)));
    }
}

// Serves both kinds of shortcut. It leaves the slot and the composite id empty, and the caller
// fills in the one that applies.
Notice conflict_notice(std::string_view owner, const Hotkey& hotkey, const std::vector<std::string>& labels) {
    const std::string shortcut = to_string(hotkey);
    return {NoticeCode::HotkeyConflict, Warning, fmt::format("Atalho {} também é tecla do jogo", shortcut),
            fmt::format("{} ({}) é a mesma tecla de {}. Com o jogo em foco, o jogo não recebe o seu aperto: "
                        "troque o atalho.",
                        owner, shortcut, join(labels, ", "))};
}

void add_conflict_notices(const Config& config, Notices& notices) {
    for (const auto& [hotkey, slot, labels] : config.hotkey_game_key_conflicts()) {
        // The slot's value is the index, so slot_labels must keep the order of HotkeySlot. Its
        // length follows enum_names, but a new slot without a text here would still compile and
        // show an empty label.
        const std::string owner = fmt::format("O atalho de {}", slot_labels[std::to_underlying(slot)]);
        notices.push_back(conflict_notice(owner, hotkey, labels));
        // back() is the notice pushed just above, so nothing may be added to the list between the
        // two lines.
        notices.back().hotkey_slot = slot;
    }
    for (const auto& [name, id, hotkey, labels] : config.composite_hotkey_conflicts()) {
        notices.push_back(conflict_notice(fmt::format("O atalho da composta \"{}\"", name), hotkey, labels));
        notices.back().composite_id = id;
    }
}

void add_waiting_notices(const NoticeContext& context, Notices& notices) {
    if (context.controller_enabled && !context.controller_connected) {
        notices.push_back({NoticeCode::ControllerDisconnected, Warning, "Controle desconectado",
                           "O controle está ligado no Trevale, mas nenhum foi encontrado."});
    }
    // Only a game window in the background counts; with the window missing, this notice does not
    // appear.
    if (context.lure_active && context.target_status == TargetStatus::Background) {
        notices.push_back({NoticeCode::LureWaitingFocus, Info, "Lure ligado: esperando o jogo em foco",
                           "O Lure usa o mouse e só age com o jogo em foco."});
    }
}

// Only what the player can actually trigger is worth a reminder.
void add_setup_notices(const Config& config, Notices& notices) {
    const bool lure_in_use = config.lure_toggle_available();
    // The counterpart of the size check in add_resize_notices, which needs a positive saved size.
    // The same screen calibration is thus reported as absent or as stale, never as both.
    if (lure_in_use && !config.calibration.client_size.is_positive()) {
        notices.push_back(
            Notice::settings_only(NoticeCode::LureNotCalibrated, "Lure precisa da tela calibrada",
                                  "Calibre o personagem e o tile em Recursos para usar o Lure."));
    }
    // Independent of the calibration check above: a Lure with neither a calibration nor a key gets
    // both notices.
    if (lure_in_use && !config.lure.use_left_click && !config.lure.poke_move_key) {
        notices.push_back(Notice::settings_only(NoticeCode::LureMissingPokeMove,
                                                "Lure sem tecla Mover Pokémon (Order)",
                                                "Defina a tecla Mover Pokémon (Order) ou escolha Clique "
                                                "Esquerdo (só se essa opção estiver ativa no jogo)."));
    }
    // A shortcut in the GuildDaily slot or a true binds_guild_daily() is enough. With neither, an
    // unfinished calibration goes unmentioned.
    const bool guild_daily_in_use =
        config.bindings.hotkey(HotkeySlot::GuildDaily) || config.binds_guild_daily();
    if (guild_daily_in_use && !config.guild_daily.is_calibrated()) {
        notices.push_back(
            Notice::settings_only(NoticeCode::GuildDailyIncomplete, "Guild daily sem calibração completa",
                                  "Calibre Renovar e Confirmar em Recursos para usar a guild daily."));
    }
}

void add_composite_notices(const Config& config, const CompositeAction& composite, Notices& notices) {
    const std::string_view name = trim(composite.name);
    // All the steps without a key share one notice, which lists them separated by commas.
    if (const auto keyless = config.catalog_steps_without_key(composite); !keyless.empty()) {
        notices.push_back(
            composite_notice(NoticeCode::CompositeMissingKey, composite,
                             fmt::format("Composta \"{}\" tem passo sem tecla", name),
                             fmt::format("A composta \"{}\" referencia {} sem tecla configurada em Comandos "
                                         "→ Ações (esses passos serão pulados).",
                                         name, join(keyless, ", "))));
    }
    if (find_mouse_step(composite, [](const composite_step::Mouse& mouse) { return !mouse.is_marked(); })) {
        notices.push_back(
            composite_notice(NoticeCode::CompositeMouseIncomplete, composite,
                             fmt::format("Composta \"{}\": falta marcar ponto", name),
                             fmt::format("A composta \"{}\" tem passo de mouse sem ponto marcado na tela. "
                                         "Use \"Marcar ponto\" em Comandos → Compostas.",
                                         name)));
    }
}

Notice elevation_notice() {
    return Notice::settings_only(
        NoticeCode::RunningWithoutAdmin, "Sem elevação: rode como administrador se algo não responder",
        "O Trevale está rodando sem elevação (modo currentUser, sem UAC). A automação funciona na maioria "
        "dos casos, mas pode não alcançar janelas que rodem como administrador. Se alguma tecla/clique não "
        "chegar ao jogo, feche o Trevale e abra de novo com “Executar como administrador”.");
}

// An interrupted rotation already fills the display's own status lines.
bool counts_for_hud(const Notice& notice) {
    // hud_notice_line uses this one test both to count and to choose, which keeps the number and
    // the text in agreement.
    return notice.show_in_hud && notice.code != NoticeCode::RotationInterrupted;
}

}  // namespace

// hotkey_slot and composite_id are not named in the initializer and so stay empty;
// composite_notice sets the id afterwards.
Notice Notice::settings_only(NoticeCode code, std::string short_text, std::string detail) {
    return {.code = code,
            .severity = Warning,
            .short_text = std::move(short_text),
            .detail = std::move(detail),
            .show_in_hud = false};
}

std::vector<Notice> build_notices(const Config& config, const NoticeContext& context) {
    Notices notices;
    add_startup_notices(context, notices);
    add_mode_notices(config, context, notices);
    // The checks need a real size to compare with: a window of 0 × 0 would differ from any
    // positive saved size and make good calibrations look stale.
    if (context.client_size && context.client_size->is_positive()) {
        add_resize_notices(config, *context.client_size, notices);
    }
    add_conflict_notices(config, notices);
    add_waiting_notices(context, notices);
    add_setup_notices(config, notices);
    for (const CompositeAction& composite : config.composite_actions) {
        add_composite_notices(config, composite, notices);
    }
    if (context.not_elevated) notices.push_back(elevation_notice());

    // Severities compare by enumerator value, so Error comes first. Stability matters for the
    // display, which takes the first match: a warning, an error and a second warning end up as the
    // error, then the two warnings in the order they were added.
    std::ranges::stable_sort(notices, {}, &Notice::severity);
    return notices;
}

std::optional<HudNotice> hud_notice_line(std::optional<ActionError> last_error,
                                         std::span<const Notice> notices) {
    const auto count = static_cast<std::uint64_t>(std::ranges::count_if(notices, counts_for_hud));
    // The error is not one of the notices, so the full count goes into more: with two eligible
    // notices, more is 2.
    if (last_error) return HudNotice{std::string(message(*last_error)), count, Warning};
    // Must come before the search below, whose result is dereferenced unchecked; a count above
    // zero ensures that it finds a notice.
    if (count == 0) return std::nullopt;
    const Notice& first = *std::ranges::find_if(notices, counts_for_hud);
    // The notice on show is part of the count, hence the minus 1: three eligible notices give the
    // text of the first and a more of 2.
    return HudNotice{first.short_text, count - 1, first.severity};
}

}  // namespace trevale
