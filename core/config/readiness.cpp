/*
 * Works out what a macro mode still lacks before it can run, as a list of short and detailed
 * messages for the player. Config::mode_readiness starts an empty list and passes it by reference
 * through the checks for that mode, which append to it and read the configuration without changing
 * it. A mode is ready exactly when the list comes back empty. The two rotation modes go through a
 * team check and then a shared trigger check, while the simple combo tests its own trigger.
 * active_mode_readiness and next_ready_mode both rest on mode_readiness, so a new requirement
 * added there reaches them too.
 */
#include "core/config/readiness.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/config/config.hpp"

namespace trevale {
namespace {

using Issues = std::vector<ReadinessIssue>;

// Keys and trigger are tested separately, so one call can add two issues. Keys in the post-combo
// steps do not count, as only the immediate steps are looked at.
void check_simple_combo(const Config& config, bool controller_enabled, Issues& issues) {
    if (!combo_steps_have_key(config.normal_combo.immediate_steps)) {
        issues.push_back(
            {"Combo sem teclas", "Nenhuma tecla configurada na sequência principal do Combo Simples."});
    }
    // A mouse or keyboard hotkey is enough to start the combo, so the controller matters only when
    // there is none.
    if (config.bindings.primary_action_hotkey()) return;
    if (!controller_enabled) {
        issues.push_back(
            {"Sem atalho mouse/teclado",
             "Controle desligado e nenhum atalho no mouse/teclado configurado para o Combo Simples."});
    } else if (config.bindings.simple_combo_buttons().empty()) {
        issues.push_back(
            {"Sem botão/atalho",
             "Nenhum botão no controle nem atalho no mouse/teclado configurado para o Combo Simples."});
    }
}

// A cooldown of 0 ms means that none was entered, so 30000 and 0 still leave the pair incomplete.
bool has_cooldowns(const Pair222Profile& pair) {
    return pair.tank_cd_ms != 0 && pair.secondary_cd_ms != 0;
}

// The type of the pointer picks between the two check_team overloads. Null stands for a rotation
// without profiles and must be tested before the pairs are read.
void check_team(const TeamProfile222* team, Issues& issues) {
    if (team == nullptr) {
        issues.push_back(
            {"2-2-2 não configurado", "Nenhum perfil de time criado na aba Rotação 2-2-2 → Perfis."});
    } else if (!std::ranges::all_of(team->pairs, has_cooldowns)) {
        issues.push_back({"2-2-2 incompleto",
                          fmt::format("Perfil '{}' possui dupla com cooldown (ms) zerado.", team->name)});
    }
}

bool is_complete(const Trio15Profile& trio) {
    const auto castable = [](const auto& skill) { return skill.key && skill.cd_ms != 0; };
    const auto playable = [&](const std::vector<SkillEntry15>& part) {
        // all_of is true for an empty list, so the emptiness test is what turns down a part
        // without skills.
        return !part.empty() && std::ranges::all_of(part, castable);
    };
    // The guest skill is optional: a trio without one passes, but one that is present needs a key
    // and a cooldown like the other skills.
    return trio.opener_cd_ms != 0 && trio.finisher_cd_ms != 0 && playable(trio.part1_skills) &&
           playable(trio.part2_skills) && (!trio.guest_skill || castable(*trio.guest_skill));
}

void check_team(const TeamProfile15* team, Issues& issues) {
    if (team == nullptr) {
        issues.push_back(
            {"1,5 não configurado", "Nenhum perfil de time criado na aba Rotação 1,5 → Perfis."});
    } else if (!std::ranges::all_of(team->trios, is_complete)) {
        issues.push_back(
            {"1,5 incompleto",
             fmt::format(
                 "Perfil '{}' precisa de Abre, Finalizador e skills Parte 1 e 2 com tecla e CD > 0 ms.",
                 team->name)});
    }
}

void append_trigger_readiness(const Config& config, MacroMode mode, bool controller_enabled, Issues& issues) {
    if (!config.utility_keys.combo_key) {
        issues.push_back(
            {"Sem tecla de Combo",
             fmt::format("Configure a tecla Combo (Auto Combo) em Comandos → Ações (usada na {}).",
                         label(mode))});
    }
    // This return has to stay below the combo key test, since a hotkey for the trigger does not
    // make up for a missing combo key.
    if (config.bindings.primary_action_hotkey()) return;
    if (!controller_enabled) {
        issues.push_back({"Sem botão/atalho",
                          "Controle desligado e nenhum atalho de Próxima Ação configurado (Comandos → "
                          "Chamadas & Atalhos)."});
    } else if (!binds<controller_action::NextRotationAction>(config.bindings.mode_actions.of(mode))) {
        issues.push_back(
            {"Sem botão/atalho", fmt::format("Configure Próxima Ação no controle (Controle → {}) ou atalho "
                                             "no mouse/teclado (Comandos → Chamadas & Atalhos).",
                                             label(mode))});
    }
}

}  // namespace

ModeReadiness Config::mode_readiness(MacroMode mode, bool controller_enabled) const {
    Issues issues;
    switch (mode) {
        case MacroMode::SimpleCombo: check_simple_combo(*this, controller_enabled, issues); break;
        case MacroMode::Rotation222: check_team(rotations.find_active_profile_222(), issues); break;
        case MacroMode::Rotation15: check_team(rotations.find_active_profile_15(), issues); break;
    }
    // Runs after the team check, so team issues come first in the list.
    if (mode != MacroMode::SimpleCombo) append_trigger_readiness(*this, mode, controller_enabled, issues);
    // Members in braces are initialised in order, so empty() is read before the list is moved out.
    // Here ready must stay ahead of issues.
    return {.ready = issues.empty(), .issues = std::move(issues)};
}

ModeReadiness Config::active_mode_readiness(bool controller_enabled) const {
    return mode_readiness(general.active_mode, controller_enabled);
}

// Tries the other modes in cyclic order from the active one, which itself is not tried. With three
// modes and index 2 active, (2 + 1) % 3 gives 0 and then (2 + 2) % 3 gives 1. The sum relies on
// the enumerators being numbered from 0 in the order of enum_values.
std::optional<MacroMode> Config::next_ready_mode(bool controller_enabled) const {
    const auto& modes = enum_values<MacroMode>;
    for (std::size_t ahead = 1; ahead < modes.size(); ++ahead) {
        const MacroMode mode = modes[(std::to_underlying(general.active_mode) + ahead) % modes.size()];
        if (mode_readiness(mode, controller_enabled).ready) return mode;
    }
    return std::nullopt;
}

}  // namespace trevale
