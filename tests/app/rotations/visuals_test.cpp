/*
 * Hands running_visuals a RunningView made up for each case and checks the Portuguese text that
 * comes back, with no engine or clock involved. The helper shown flattens the result into a list:
 * the header first, then instructions, then rows. Before the first combo the list carries
 * instructions; in the running phases tested it carries rows, with the next team at index 1 and
 * the wait at index 2.
 */
#include "app/rotations/visuals.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

using tempo::Blocker;
using tempo::EnginePhase;
using Lines = std::vector<std::string>;

constexpr auto trios = tempo::RotationKind::Rotation15;

// The first trio borrows from the second one's middle, and has a blank name and an automatic part 2.
Config teams() {
    Config config;
    config.general.active_mode = MacroMode::Rotation15;
    config.rotations.profiles_222.emplace_back();
    Trio15Profile& first = config.rotations.profiles_15.emplace_back().trios[0];
    // A blank name falls back to the role, which is why a text below says Finalizador.
    first.finisher_name = " ";
    first.part2_auto_combo = true;
    first.guest_skill = {.from_team = 2, .key = KeyChord::bare(KeyCode::G), .cd_ms = 9000};
    return config;
}

// The header, then each instruction or row.
Lines shown(const RunningView& view, const Config& config = teams()) {
    const HudVisuals visuals = running_visuals(config, view, {});
    Lines lines{visuals.status + " | " + visuals.badge + " | " + visuals.next_line};
    lines.insert(lines.end(), visuals.lines.begin(), visuals.lines.end());
    for (const HudRow& row : visuals.rows) lines.push_back(row.label + " = " + row.value);
    return lines;
}

TEST(RotationVisuals, Durations) {
    // Countdowns round up, so 101 ms reads 0,2s and the display does not reach zero early. Lap
    // times round down: 59999 ms stays 59s.
    EXPECT_EQ(format_countdown(100), "0,1s");
    EXPECT_EQ(format_countdown(101), "0,2s");
    EXPECT_EQ(format_countdown(10'000), "10,0s");
    EXPECT_EQ(format_lap_duration(59'999), "59s");
    EXPECT_EQ(format_lap_duration(65'000), "1:05");
}

TEST(RotationVisuals, EfficiencyToATenthWithHalvesAwayFromZero) {
    // 12.25 and 12.75 are exact in binary, so they are true halves. Rounding to even would give
    // 12.2 for the first, and 12.8 for the second either way.
    const std::pair<double, std::string_view> cases[] = {
        {98.14, "98.1"}, {12.25, "12.3"}, {12.75, "12.8"}, {99.95, "100.0"}, {0, "0.0"}};
    for (const auto& [pct, text] : cases) EXPECT_EQ(format_efficiency(pct), text) << pct;
}

TEST(RotationVisuals, TellHowToStart) {
    EXPECT_EQ(shown({.kind = trios}), (Lines{
                                          "Início · Time 1 | PRONTO | 1. Deixe Abre 1 fora (tecla 1)",
                                          "2. Com os cooldowns prontos, aperte o comando de Próxima Ação",
                                          "Parte 1: Abre 1 → Meio 1 (1 2)",
                                          "Antes do meio: G de Meio 2",
                                      }));

    Config config = teams();
    // Without the timer there is no cooldown to wait for, so that part of the instruction goes. A
    // bound hotkey is named in place of the command.
    config.rotations.timer_enabled = false;
    config.bindings.hotkeys[HotkeySlot::PrimaryAction] = parse_hotkey("F1").value();
    EXPECT_EQ(shown({}, config), (Lines{
                                     "Início · Time 1 | MANUAL | 1. Deixe Tank 1 fora (tecla 1)",
                                     "2. Aperte F1",
                                     "Combo: Tank 1 → chama Secundário 1 → combo",
                                 }));
}

TEST(RotationVisuals, TellWhatComesNextAndWhatItWaitsFor) {
    const LapTelemetry first_lap{.lap_number = 1, .real_ms = 65'000, .plan_ms = 62'000, .avg_lap_ms = 65'000};
    const LapTelemetry unplanned_lap{.lap_number = 3, .real_ms = 40'000, .avg_lap_ms = 45'000};
    // Teams count from 0: team 2 shows as T3, and the default next_team as T1. The 1234 and 2350
    // ms left round up to 1,3s and 2,4s. A lap without plan_ms shows no plan, and the average
    // takes its number of laps from the last lap's number.
    const std::pair<RunningView, Lines> cases[] = {
        {{.phase = EnginePhase::Combo, .team = 2, .remaining_ms = 1234, .blocker = Blocker::FirstLap},
         {"T3 · Combar | 1,3s | Tank 3 + Secundário 3", "Próximo = T1 · Tank 1 · Secundário 1",
          "Esperando = o ritmo da 1ª volta", "Última volta = nenhuma completa ainda", "Média = —"}},
        {{.kind = trios,
          .phase = EnginePhase::Part2,
          .next_team = 1,
          .remaining_ms = 2350,
          .blocker = Blocker::Finisher,
          .armed = true,
          .last_lap = first_lap},
         {"T1 · Parte 2 | ARM 2,4s | Armado: esperando o CD de Finalizador", "Próximo = T2 · Abre 2 · Meio 2",
          "Esperando = o CD de Finalizador", "Parte 2 = Meio 1: auto combo",
          "Emprestada = G de Meio 2 (parte 1)", "Última volta = 1:05 · plano 1:02",
          "Média = 1:05 em 1 volta"}},
        {{.kind = trios,
          .phase = EnginePhase::TeamSwitch,
          .next_team = 1,
          .remaining_ms = 500,
          .last_lap = unplanned_lap},
         {"T1 · Trocar → T2 | 0,5s | Próx: Abre 2 + Meio 2", "Próximo = T2 · Abre 2 · Meio 2",
          "Esperando = o tempo da troca", "Depois = Meio 2: 1 2", "Emprestada = nenhuma neste time",
          "Última volta = 40s", "Média = 45s em 3 voltas"}},
    };
    for (const auto& [view, lines] : cases) EXPECT_EQ(shown(view), lines);

    // With no time left, the armed badge drops its number.
    const Lines ready = shown({.kind = trios, .phase = EnginePhase::Combo, .armed = true});
    EXPECT_EQ(ready.at(0), "T1 · Parte 1 | ARMADO | Abre 1 + Meio 1");
    EXPECT_EQ(ready.at(2), "Esperando = nada: pode apertar");
    // The view alone decides this text, as the configuration used here has its timer on.
    EXPECT_EQ(shown({.phase = EnginePhase::Combo, .safety_engine = true}).at(2),
              "Esperando = timer desligado");
}

}  // namespace
}  // namespace trevale
