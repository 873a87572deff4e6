/*
 * Turns a snapshot of a rotation into the texts and tones of the heads-up display. running_visuals
 * sets the badge, then branches: the first combo gets numbered instructions, while later phases
 * get a status, a next line and detail rows. The interrupted and unconfigured states have builders
 * of their own. Nothing is kept between calls, as names and keys are looked up in the
 * configuration anew. Teams count from 0 in the view and from 1 on screen.
 */
#include "app/rotations/visuals.hpp"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/engine/input_labels.hpp"
#include "app/rotations/team_keys.hpp"
#include "app/rotations/team_texts.hpp"

namespace trevale {
namespace {

using tempo::EnginePhase;
using tempo::Part;
using tempo::RotationKind;

std::optional<MemberNames> names_of(const Config& config, const RunningView& view, std::size_t team) {
    return team_member_names(config.rotations, view.kind, team);
}

// Null unless the view is of a 1,5 rotation that has a profile.
const TeamProfile15* trios_of(const Config& config, const RunningView& view) {
    return view.kind == RotationKind::Rotation15 ? config.rotations.find_active_profile_15() : nullptr;
}

// Empty when no time remains, the team has no names or nothing blocks it; the callers supply their
// own fallback.
std::optional<std::string> awaited(const Config& config, const RunningView& view) {
    const auto names = names_of(config, view, view.team);
    return names && view.remaining_ms > 0 ? blocker_text(*names, view.blocker) : std::nullopt;
}

std::pair<std::string, HudTone> badge(const Config& config, const RunningView& view) {
    const bool waiting = view.remaining_ms > 0;
    // The order sets the priority: a disabled timer hides everything else, and an unplanned team
    // hides the countdown. With 2340 ms left, an armed view reads "ARM 2,4s" and an unarmed one
    // "2,4s".
    if (!config.rotations.timer_enabled) return {"MANUAL", HudTone::Manual};
    if (view.safety_engine) return {"SEM TIMER", HudTone::Attention};
    if (view.armed && waiting) return {"ARM " + format_countdown(view.remaining_ms), HudTone::Armed};
    if (view.armed) return {"ARMADO", HudTone::Armed};
    if (!waiting) return {"PRONTO", HudTone::Ready};
    const bool soon = view.color == tempo::IndicatorColor::BlueAlert;
    return {format_countdown(view.remaining_ms), soon ? HudTone::Alert : HudTone::Waiting};
}

std::string status_line(const RunningView& view) {
    if (view.phase == EnginePhase::TeamSwitch) {
        return fmt::format("T{} · Trocar → T{}", view.team + 1, view.next_team + 1);
    }
    return fmt::format("T{} · {}", view.team + 1, combo_label(view.kind, view.phase));
}

std::string next_line(const Config& config, const RunningView& view) {
    // An armed wait goes before the names, even during a switch. When armed with nothing to name,
    // the line falls through to the names below.
    if (const auto what = awaited(config, view); what && view.armed) return "Armado: esperando " + *what;
    const bool switching = view.phase == EnginePhase::TeamSwitch;
    const auto names = names_of(config, view, switching ? view.next_team : view.team);
    if (!names) return {};
    if (switching) return fmt::format("Próx: {} + {}", names->first, names->second);
    if (view.phase == EnginePhase::Part2) return fmt::format("{} + {}", names->second, names->last);
    return fmt::format("{} + {}", names->first, names->second);
}

// Without names the row stays, with an empty value.
HudRow next_team_row(const Config& config, const RunningView& view) {
    const auto names = names_of(config, view, view.next_team);
    return {"Próximo",
            names ? fmt::format("T{} · {} · {}", view.next_team + 1, names->first, names->second) : ""};
}

std::string waiting_text(const Config& config, const RunningView& view) {
    if (!config.rotations.timer_enabled || view.safety_engine) return "timer desligado";
    // Tested before awaited, which is also empty at zero: its fallback would claim that time is
    // still to pass.
    if (view.remaining_ms == 0) return "nada: pode apertar";
    return awaited(config, view)
        .value_or(view.phase == EnginePhase::TeamSwitch ? "o tempo da troca" : "o tempo da fase");
}

// The skills that come next, and the one that their trio borrows.
void add_skill_rows(std::vector<HudRow>& rows, const Config& config, const RunningView& view,
                    const TeamProfile15& profile) {
    const bool switching = view.phase == EnginePhase::TeamSwitch;
    // During a switch the rows already describe the trio that comes in. The index is not checked
    // here, so the view must hold a valid team.
    const std::size_t trio = switching ? view.next_team : view.team;
    // A switch is not Part2, so the incoming trio shows its first part.
    const Part part = view.phase == EnginePhase::Part2 ? Part::Two : Part::One;
    const bool automatic = part == Part::Two && profile.trios[trio].part2_auto_combo;
    // The middle Pokémon heads the row in both parts, as it plays in each of them.
    rows.push_back({std::string(switching ? "Depois" : combo_label(view.kind, view.phase)),
                    fmt::format("{}: {}", names_of(config, view, trio).value_or(MemberNames{}).second,
                                automatic ? "auto combo" : part_skills_text(profile.trios[trio], part))});

    // If either trio borrows a skill, the row appears for both, so it does not come and go as the
    // teams alternate.
    if (!profile.trios[0].guest_skill && !profile.trios[1].guest_skill) return;
    const auto guest = guest_skill_info(profile, trio);
    rows.push_back({"Emprestada", guest ? fmt::format("{} de {} (parte {})", guest->key, guest->owner,
                                                      std::to_underlying(guest->part))
                                        : "nenhuma neste time"});
}

std::string last_lap_text(const LapTelemetry& lap) {
    // A plan of 0 means there is nothing to compare with. Otherwise 65000 ms against 62000 ms
    // reads "1:05 · plano 1:02".
    if (lap.plan_ms == 0) return format_lap_duration(lap.real_ms);
    return fmt::format("{} · plano {}", format_lap_duration(lap.real_ms), format_lap_duration(lap.plan_ms));
}

std::string average_text(const LapTelemetry& lap) {
    // The number of the last lap serves as the count of laps: an average of 61000 ms at lap 3
    // reads "1:01 em 3 voltas".
    return fmt::format("{} em {} {}", format_lap_duration(lap.avg_lap_ms), lap.lap_number,
                       lap.lap_number == 1 ? "volta" : "voltas");
}

std::vector<HudRow> rotation_detail_rows(const Config& config, const RunningView& view) {
    // The order here is the order on screen. The rows for the last lap and the average are present
    // from the start, with a placeholder until a lap is complete.
    std::vector<HudRow> rows{next_team_row(config, view), {"Esperando", waiting_text(config, view)}};
    if (const TeamProfile15* profile = trios_of(config, view)) add_skill_rows(rows, config, view, *profile);
    rows.push_back(
        {"Última volta", view.last_lap ? last_lap_text(*view.last_lap) : "nenhuma completa ainda"});
    rows.push_back({"Média", view.last_lap ? average_text(*view.last_lap) : "—"});
    return rows;
}

std::vector<std::string> first_lap_lines(const Config& config, const RunningView& view,
                                         const MemberNames& names) {
    const std::string input =
        next_action_input_label(config, config.general.active_mode, view.controller_enabled)
            .value_or("o comando de Próxima Ação");
    // Numbered 2 because first_lap_visuals puts step 1 in next_line.
    std::vector lines{config.rotations.timer_enabled ? "2. Com os cooldowns prontos, aperte " + input
                                                     : "2. Aperte " + input};
    const TeamProfile15* profile = trios_of(config, view);
    // The names passed in prove that a profile is active, so null here means a 2-2-2 rotation.
    if (!profile) {
        lines.push_back(fmt::format("Combo: {} → chama {} → combo", names.first, names.second));
        return lines;
    }
    const std::string part = fmt::format("Parte 1: {} → {}", names.first, names.second);
    const std::string skills = part_skills_text(profile->trios[view.team], Part::One);
    // Without any skill key the parentheses are dropped, rather than shown empty.
    lines.push_back(skills.empty() ? part : fmt::format("{} ({})", part, skills));
    // A skill borrowed for the second part is left out, since these lines only cover the first.
    if (const auto guest = guest_skill_info(*profile, view.team); guest && guest->part == Part::One) {
        lines.push_back(fmt::format("Antes do meio: {} de {}", guest->key, guest->owner));
    }
    return lines;
}

HudVisuals first_lap_visuals(const Config& config, const RunningView& view, HudVisuals base) {
    const auto names = names_of(config, view, view.team);
    // Without a team to name, the base goes back with just the badge that running_visuals has set.
    if (!names) return base;
    const KeyChord call_key = first_call_key(config.rotations, view.kind, view.team);
    base.detail = HudDetail::hint("Inicie a rotação para ver detalhes");
    base.status = fmt::format("Início · Time {}", view.team + 1);
    base.next_line = fmt::format("1. Deixe {} fora (tecla {})", names->first, to_string(call_key));
    base.lines = first_lap_lines(config, view, *names);
    return base;
}

}  // namespace

std::string rotation_title(MacroMode mode, std::string_view profile_name) {
    // Indexed by the value of MacroMode, so a new or moved mode must change this list too.
    constexpr std::array mode_names{"Combo Simples", "2-2-2", "1,5"};
    const char* name = mode_names[std::to_underlying(mode)];
    return profile_name.empty() ? fmt::format("Rotação {}", name)
                                : fmt::format("{} · {}", name, profile_name);
}

std::string format_countdown(std::uint64_t ms) {
    // 1201 ms gives 12 + 1 = 13 tenths, "1,3s", and 1 ms gives "0,1s": zero is not shown while
    // time remains. Testing the remainder avoids the overflow that adding 99 first could cause.
    const std::uint64_t tenths = ms / 100 + (ms % 100 != 0 ? 1 : 0);
    return fmt::format("{},{}s", tenths / 10, tenths % 10);
}

std::string format_lap_duration(std::uint64_t ms) {
    // Part seconds are cut off, so 59999 ms is still "59s". Minutes do not roll over into hours:
    // 3600000 ms is "60:00".
    const std::uint64_t seconds = ms / 1000;
    return seconds < 60 ? fmt::format("{}s", seconds) : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// 98.25 becomes 982.5, rounds to 983 and prints "98.3", where formatting alone would give "98.2".
std::string format_efficiency(double pct) {
    // Printing alone would round a half to even.
    return fmt::format("{:.1f}", std::round(pct * 10) / 10);
}

std::string_view combo_label(RotationKind kind, EnginePhase phase) {
    // In a trio rotation, phases other than Part2 read "Parte 1", the first combo included.
    if (kind == RotationKind::Rotation222) return "Combar";
    return phase == EnginePhase::Part2 ? "Parte 2" : "Parte 1";
}

HudVisuals running_visuals(const Config& config, const RunningView& view, HudVisuals base) {
    // Set before the branch, so that the first lap has its badge as well.
    std::tie(base.badge, base.badge_class) = badge(config, view);
    if (view.phase == EnginePhase::FirstCombo) return first_lap_visuals(config, view, std::move(base));
    base.detail = HudDetail::rows();
    base.status = status_line(view);
    base.next_line = next_line(config, view);
    base.rows = rotation_detail_rows(config, view);
    return base;
}

HudVisuals interrupted_visuals(const Config& config, bool controller_enabled, HudVisuals base) {
    const auto input = resync_input_label(config, config.general.active_mode, controller_enabled);
    // With no input for a resync, the hint sends the player to the settings page instead.
    const std::string restart = input ? "reinicie com " + *input : "reinicie pelas Configurações";
    base.detail = HudDetail::hint("Reinicie a rotação para ver detalhes");
    base.status = "Rotação interrompida";
    base.badge = "REINICIE";
    base.badge_class = HudTone::Attention;
    base.next_line = "A janela do jogo mudou ou um envio falhou";
    base.lines = {"Vá a um local seguro e " + restart};
    base.rotation_interrupted = true;
    return base;
}

HudVisuals config_missing_visuals(MacroMode mode, HudVisuals base) {
    base.detail = HudDetail::hint("Configure e inicie a rotação");
    base.status = label(mode);
    base.badge = "CONFIG";
    base.badge_class = HudTone::Attention;
    base.next_line = "Falta configurar";
    return base;
}

}  // namespace trevale
