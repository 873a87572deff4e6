/*
 * Scripts of key presses and window changes are played against a running engine, and the tests
 * read back what the game received, the log records, the display and the telemetry. A request
 * starts a combo, an early one arms, and the armed action fires once it is due. Tests edit config
 * before they first play or touch the engine, and use save afterwards. The session carries over
 * between play calls, so later steps of a test build on earlier ones.
 */
#include <limits>
#include <utility>
#include <vector>

#include "app/rotations/runner.hpp"
#include "tests/app/rotations/rotation_fixture.hpp"
#include "tests/support/allocation_count.hpp"

namespace trevale {
namespace {

using Lines = std::vector<std::string>;

// Without support keys: a first combo asked for at 1 s rests until 7.6 s, and the switch is due at 19.65 s.
class Rotation : public test::RotationFixture {
public:
    // With the support keys off, a transcript holds only E and the digits that call a Pokémon.
    Rotation() { config.rotations.support_222 = {false, false, false, false, false}; }

    static constexpr std::string_view first_combo = "E @1000, 2 @4000, E @4600";
};

TEST_F(Rotation, AnEarlyRequestArmsAndASecondOneDisarms) {
    play("F1 @1000, F1 @9000", 17'300ms);
    // The switch is due at 1000 + 18650 = 19650, so 2350 ms are left at 17300, shown rounded up as
    // 2,4s.
    EXPECT_EQ(header(), "T1 · Trocar → T2 | ARM 2,4s | Armado: esperando o CD de Secundário 1");
    EXPECT_TRUE(engine().dispatcher().is_busy());

    play("F1 @18000", 30s);
    EXPECT_EQ(game.saw(), first_combo);
    // 18000 is 1650 ms short of 19650. Nothing is armed any more, so the due time passes without a
    // key.
    EXPECT_EQ(records("ACTION_DISARMED"), Lines{"team=1 phase=team_switch missing_ms=1650"});
    EXPECT_EQ(header(), "T1 · Trocar → T2 | PRONTO | Próx: Tank 2 + Secundário 2");
    EXPECT_FALSE(engine().dispatcher().is_busy());

    play("F1 @30000");
    // The switch is overdue by now, so this request fires at once: 30000 - 1000 = 29000 elapsed,
    // 10350 over the target of 18650.
    EXPECT_TRUE(game.saw().ends_with("E @4600, 3 @30000"));
    EXPECT_EQ(records("PHASE_TIME").at(1),
              "team=1 phase=team_switch elapsed_ms=29000 target_ms=18650 delta_ms=10350");
}

TEST_F(Rotation, ARequestDuringALongWaitArmsAndFiresWhenDue) {
    play("F1 @1000, F1 @2007", 25s);
    EXPECT_EQ(game.saw(), std::string(first_combo) + ", 3 @19650");
}

TEST_F(Rotation, WithoutTheTimerARequestDuringAnActionFollowsItAtTheNextRefresh) {
    config.rotations.timer_enabled = false;
    play("F1 @1000, F1 @2000, F1 @7700", 9s);
    // The request at 2000 is held until the combo's rest ends at 7600. The one at 7700 falls in
    // the switch's rest of 600 ms, which ends at 8200, and fires one 25 ms refresh later.
    EXPECT_EQ(game.saw(), std::string(first_combo) + ", 3 @7600, E @8225");
    EXPECT_EQ(hud().badge, "MANUAL");
    EXPECT_FALSE(test::indicator_state().value().visible);
}

// A phase still running shortens the wait for commands, down to a fifth of a millisecond; nothing else does.
TEST(ArmedReceiveTimeout, IsTheRefreshUnlessTheTimeLeftIsShorter) {
    // 0.05 ms is 50 us and is raised to the floor of 200 us. Zero, a negative and NaN do not count
    // as a short time left, so an overdue phase does not shorten the wait.
    const std::vector<std::pair<double, Duration>> cases{
        {12.3, 12300us},
        {0.05, 200us},
        {60'000, 25ms},
        {std::numeric_limits<double>::infinity(), 25ms},
        {0, 25ms},
        {-3, 25ms},
        {std::numeric_limits<double>::quiet_NaN(), 25ms},
    };
    for (const auto& [remaining_ms, timeout] : cases) {
        EXPECT_EQ(armed_receive_timeout(remaining_ms), timeout) << remaining_ms;
    }
}

TEST_F(Rotation, OnlyAWaitOfMoreThan100MsHearsARequest) {
    config.rotations.timer_enabled = false;
    config.fine_tuning.sleep_after_switch_ms = 50;
    config.fine_tuning.sleep_after_combo_ms = 50;
    // The request at 50 ms lands in the tank's sleep, the only one here above 50 ms. With a sleep
    // of exactly 100 ms it is read after the combo and counts as manual; with 101 ms the sleep
    // itself listens and arms it.
    const std::pair<std::uint64_t, std::string> cases[] = {{100, "manual"}, {101, "armed"}};
    for (const auto& [tank_sleep_ms, source] : cases) {
        // Each save changes a timing and so rebuilds the session, which puts both cases back at
        // team 1's first combo.
        ASSERT_TRUE(
            save([&](Config& edited) { edited.fine_tuning.sleep_after_tank_combo_ms = tank_sleep_ms; }));
        log.clear();
        play("F1 @0, F1 @50", 1s);
        EXPECT_EQ(records("ACTION_FIRED").at(1),
                  "source=" + source + " kind=team_switch team=1 phase=team_switch")
            << tank_sleep_ms;
        restart_transcript();
    }
}

TEST_F(Rotation, AResyncRestartsAtOnceAndCallsTheFirstPokemon) {
    // F5 at 33010 cuts the rest after E at 32065, which would have run three seconds, and calls
    // key 1 at once. A deliberate restart is not logged as an interruption.
    play("F1 @1000, F1 @9000, F1 @21000, F5 @33010, F1 @33020", 34s);
    EXPECT_EQ(game.saw(), std::string(first_combo) + ", 3 @19650, E @32065, 1 @33010, E @33020");
    EXPECT_TRUE(log.has("called_first=true"));
    EXPECT_FALSE(log.has("ROTATION_INTERRUPTED"));
    EXPECT_EQ(telemetry().team_number, 1);
}

TEST_F(Rotation, AResyncFromTheSettingsPressesNothing) {
    play("F1 @1000, F1 @2000", 2500ms);
    engine().dispatcher().request_resync(std::nullopt);
    EXPECT_EQ(header(), "Início · Time 1 | PRONTO | 1. Deixe Tank 1 fora (tecla 1)");

    run_until(30s);
    // The call due at 4000 and the request made at 2000 are both gone with the old session.
    EXPECT_EQ(game.saw(), "E @1000");
    EXPECT_TRUE(log.has("called_first=false"));
    EXPECT_FALSE(log.has("ROTATION_INTERRUPTED"));
}

TEST_F(Rotation, GoesOnIntoAGameThatLostFocus) {
    play("F1 @1000, F1 @2000, focus other @3000", 25s);
    // Keys go to the window the rotation began in: sent while it has focus, posted to it
    // afterwards.
    EXPECT_EQ(game.saw(), "E @1000, posted 2 @4000, posted E @4600, posted 3 @19650");
    EXPECT_EQ(other.saw(), "");
}

TEST_F(Rotation, LosingTheGameInterruptsUntilAResync) {
    play("F1 @1000, F1 @9000, close game @10000, open game @11000, F1 @25000", 26s);
    // The reopened game is a new window and is not adopted, so neither the armed switch nor F1 at
    // 25000 presses a key in it. The resync further down picks it up.
    EXPECT_EQ(game.saw(), "");
    EXPECT_EQ(records("ROTATION_INTERRUPTED").size(), 1);
    EXPECT_TRUE(log.has("janela-alvo foi trocada ou perdida"));
    EXPECT_EQ(header(), "Rotação interrompida | REINICIE | A janela do jogo mudou ou um envio falhou");
    EXPECT_EQ(hud().lines, Lines{"Vá a um local seguro e reinicie com F5"});
    EXPECT_EQ(telemetry(), (RotationTelemetry{.active = true,
                                              .mode = "2-2-2",
                                              .profile_name = "Padrão 2-2-2",
                                              .team_number = 1,
                                              .phase_label = "Reinicie a rotação",
                                              .indicator_color = "yellow"}));
    EXPECT_FALSE(test::indicator_state().value().visible);

    play("F5 @27000, F1 @28000", 29s);
    EXPECT_EQ(game.saw(), "1 @27000, E @28000");
}

TEST_F(Rotation, AKeyThatCannotBeSentInterrupts) {
    play("F1 @1000", 2s);
    desktop.refuse_input(true);
    // The refusal covers the call due at 4000. Input works again from 4100, but the session stays
    // interrupted and F1 at 30000 is ignored.
    run_until(4100ms);
    desktop.refuse_input(false);
    play("F1 @30000");
    EXPECT_EQ(game.saw(), "E @1000");
    EXPECT_TRUE(log.has("sequência cancelada ou envio incompleto"));
    EXPECT_FALSE(engine().dispatcher().is_busy());
}

TEST_F(Rotation, QuittingInTheMiddleOfAnActionDoesNotWaitForIt) {
    play("F1 @1000", 1010ms);
    // At 1010 the combo still has about three seconds of waiting before its next key, so a
    // shutdown that sat it out would break the limit. The key sent at 1000 must be up again as
    // well.
    const Instant start = Clock::now();
    engine().shutdown();
    EXPECT_LT(Clock::now() - start, 100ms);
    EXPECT_EQ(desktop.held(), "");
    run_until(10s);
    EXPECT_EQ(game.saw(), "E @1000");
}

TEST_F(Rotation, ACosmeticSaveKeepsTheSessionAndATimingChangeRebuildsIt) {
    play("F1 @1000, F1 @9000", 10s);
    ASSERT_TRUE(save([](Config& edited) {
        // None of these values enters the running plan: names, a call key, an indicator threshold,
        // the debounce, and fields of the 1,5 mode. The armed switch therefore still fires at
        // 19650, with the new key 9.
        edited.rotations.profiles_222[0].name = " Caverna ";
        edited.rotations.profiles_222[0].pairs[1].tank_name = "Golem";
        edited.rotations.call_keys[2] = test::chord("9");
        edited.rotations.indicator.blue_alert_threshold_ms = 12'000;
        edited.rotations.support_15.entered_medicine = false;
        edited.rotations.profiles_15[0].trios[0].opener_cd_ms = 1000;
        edited.fine_tuning.team_switch_debounce_ms = 0;
    }));
    run_until(21s);
    EXPECT_EQ(game.saw(), std::string(first_combo) + ", 9 @19650");
    EXPECT_EQ(hud().title, "2-2-2 · Caverna");
    // The next combo is due at 32065, which is 11065 ms from 21000. That is under the new
    // threshold of 12000, hence blue.
    EXPECT_EQ(header(), "T2 · Combar | 11,1s | Golem + Secundário 2");
    EXPECT_EQ(telemetry().indicator_color, "blue");

    play("F1 @22000", 23s);
    // A cooldown does enter the plan, so a second CD_PLAN is logged and the rotation is back at
    // its first combo.
    ASSERT_TRUE(save([](Config& edited) { edited.rotations.profiles_222[0].pairs[2].tank_cd_ms = 30'000; }));
    EXPECT_EQ(telemetry().phase_label, "1º Combo");
    EXPECT_EQ(records("CD_PLAN").size(), 2);
    run_until(60s);
    EXPECT_TRUE(game.saw().ends_with("9 @19650")) << "the armed request went with the old session";
}

TEST_F(Rotation, TheIndicatorFollowsTheGameAndTheState) {
    const auto light = [] { return test::indicator_state().value(); };
    play("F1 @1000", 9s);
    const ClientRect client = test::WindowSpec{}.client;
    EXPECT_EQ(light(), IndicatorState::visible_at(client, 0, -80, 34, 0xFFE033, true,
                                                  {FocusState::Kind::Focused, game.id}));
    play("F1 @9000", 10s);
    EXPECT_EQ(light().color, 0xB266FF);
    play("minimise game @10000", 11s);
    EXPECT_FALSE(light().visible);
    play("focus game @11000", 12s);
    EXPECT_TRUE(light().visible);

    ASSERT_TRUE(engine().set_active_mode(MacroMode::SimpleCombo));
    EXPECT_EQ(telemetry(), RotationTelemetry{});
    EXPECT_FALSE(light().visible);
    play("close game @13000");
    EXPECT_FALSE(log.has("ROTATION_INTERRUPTED")) << "there is no rotation left to interrupt";
}

TEST_F(Rotation, PlaysWithoutAnIndicatorWindow) {
    const test::RefusedOverlay refused(test::Overlay::Indicator);
    play("F1 @1000");
    EXPECT_EQ(game.saw(), first_combo);
    EXPECT_TRUE(log.has("falha ao inicializar Indicador Circular nativo"));
}

TEST_F(Rotation, AModeWithoutAProfileAsksForOne) {
    config.rotations.profiles_15.clear();
    ASSERT_TRUE(engine().set_active_mode(MacroMode::Rotation15));
    play("F1 @1000, F5 @2000");
    EXPECT_EQ(game.saw(), "");
    EXPECT_EQ(hud().title, "Rotação 1,5") << "not the name of the last mode's team";
    EXPECT_EQ(header(), "Rotação 1,5 | CONFIG | Falta configurar");
    EXPECT_FALSE(telemetry().active);
}

TEST_F(Rotation, LeavesTheDisplayToASimpleComboThatIsNotReady) {
    config.general.active_mode = MacroMode::SimpleCombo;
    config.bindings.hotkeys.erase(HotkeySlot::PrimaryAction);
    const auto shown = engine().state().visuals.load();
    play("F5 @1000");
    EXPECT_EQ(shown->badge, "CONFIG");
    // The pointers are compared, not the contents, so even an identical display published again
    // would fail.
    EXPECT_EQ(engine().state().visuals.load(), shown) << "nothing was published in between";
    EXPECT_EQ(game.saw(), "");
}

TEST_F(Rotation, ReportsEachLap) {
    keep_asking_until(65s);
    play("F1 @86000", 87s);  // 1.6 s late for the second lap
    // The lap runs from the tank's first cast at 0 to its next one at 86000. Efficiency is 84400 /
    // 86000 = 98.1 %, and 86000 over three teams gives 28667 ms per lure.
    EXPECT_EQ(telemetry().recent_laps, (std::vector<LapTelemetry>{{.lap_number = 1,
                                                                   .mode = "2-2-2",
                                                                   .real_ms = 86'000,
                                                                   .plan_ms = 84'400,
                                                                   .delta_ms = 1600,
                                                                   .efficiency_pct = 98.1,
                                                                   .ms_per_lure = 28'667,
                                                                   .avg_lap_ms = 86'000,
                                                                   .accepted_by_adaptive = true}}));
    EXPECT_EQ(
        records("LAP_SUMMARY"),
        Lines{"lap=1 mode=2-2-2 real_ms=86000 plan_ms=84400 eff_pct=98.1 adaptive_ref_ms=0 accepted=true"});
    EXPECT_EQ(records("CD_CAST").back(),
              "mode=2-2-2 team=1 role=tank at_ms=86000 remaining_ms=0 safe_in_ms=0 ball_fraction_ms=0 "
              "cd_pending=false");

    desktop.press("F5");
    EXPECT_TRUE(telemetry().recent_laps.empty());
}

// Under the sanitizers a whole working day would take minutes: rotation_soak_bench plays that.
TEST_F(Rotation, KeepsTheLastFifteenLapsAndNothingElse) {
    config.rotations.support_222 = {};
    const auto memory_after = [&](Duration time) {
        keep_asking_until(time);
        EXPECT_FALSE(log.has("cd_pending=true"));
        // Log and transcript grow with time, so both are emptied before the memory is measured.
        log.clear();
        desktop.forget();
        return test::allocated_bytes();
    };
    const std::size_t warmed_up = memory_after(15min);
    EXPECT_LT(memory_after(24min), warmed_up + 8192);

    const RotationTelemetry last = telemetry();
    ASSERT_EQ(last.recent_laps.size(), 15);
    // 24 minutes are 1440 s and hold 17 laps of 84.4 s. The newest comes first, so fifteen kept
    // laps end at lap 3.
    EXPECT_EQ(last.recent_laps.front().lap_number, 17);
    EXPECT_EQ(last.recent_laps.back().lap_number, 3);
    EXPECT_EQ(last.adaptive_samples, 8);
    EXPECT_NEAR(last.adaptive_ref_ms, last.plan_lap_ms, 2000);
}

}  // namespace
}  // namespace trevale
