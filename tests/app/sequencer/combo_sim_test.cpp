/*
 * Plays whole combos against simulated windows and checks which keys arrive and at which
 * millisecond. Scripts of timed events go in through play(); the results are what each window saw,
 * the HUD text and the log. F1 starts Q, W and E 50 ms apart, and R and T follow 3000 ms after E
 * once add_post_combo() has set their keys. Times run on from one play() to the next until
 * restart_transcript() puts them back to zero.
 */
#include <cstdint>
#include <string_view>

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

class SimpleCombo : public EngineFixture {
protected:
    void add_post_combo() {
        config.utility_keys.revive_key = chord("R");
        config.utility_keys.fulldef_key = chord("T");
    }

    std::string notice() { return hud().notice.value_or(HudNotice{}).text; }
};

// saw_in_full() lists each press and release, which shows the 25 ms hold. The 3000 ms run from the
// press of E at 100, not from its release at 125.
TEST_F(SimpleCombo, SwallowsTheShortcutAndPlaysEveryKeyOnTime) {
    add_post_combo();
    play("F1 @0");
    EXPECT_EQ(game.saw_in_full(),
              "+Q @0, -Q @25, +W @50, -W @75, +E @100, -E @125, +R @3100, -R @3125, +T @3150, -T @3175");
}

TEST_F(SimpleCombo, KeepsPlayingIntoAGameThatLostFocus) {
    play("F1 @0, focus other @30");
    EXPECT_EQ(game.saw(), "Q @0, posted W @50, posted E @100");
    EXPECT_EQ(other.saw(), "");
}

TEST_F(SimpleCombo, LeavesTheShortcutToAnotherWindow) {
    play("focus other @0, F1 @10");
    EXPECT_EQ(game.saw(), "");
    EXPECT_EQ(other.saw(), "physical F1 @10");
}

// Without a pokestop key W takes the first slot, with no gap left for Q. The 80 ms hold is longer
// than the 50 ms step gap, so E waits until 80. A delay of 0 turns the post-combo off although R
// and T are set.
TEST_F(SimpleCombo, SkipsStepsWithoutAKeyAndNeverOutrunsTheHold) {
    config.utility_keys.pokestop_key.reset();
    config.fine_tuning.key_hold_ms = 80;
    add_post_combo();
    config.normal_combo.revive_after_ms = 0;
    play("F1 @0");
    EXPECT_EQ(game.saw(), "W @0, E @80");
}

// The press at 60 falls between W and E and is dropped as combo_busy. The one at 1000 falls in the
// countdown, so it starts a new combo and moves R from 3100 to 1100 + 3000 = 4100.
TEST_F(SimpleCombo, IgnoresAPressDuringTheComboWhileALaterOneReplacesThePostCombo) {
    add_post_combo();
    play("F1 @0, F1 @60, F1 @1000");
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100, Q @1000, W @1050, E @1100, R @4100, T @4150");
    EXPECT_EQ(log.lines("combo_busy").size(), 1U);
}

TEST_F(SimpleCombo, ShowsEachStageAndCountsAsBusyThroughout) {
    add_post_combo();
    const auto shown = [&] {
        return hud().badge + ": " + hud().status + (engine().dispatcher().is_busy() ? " (busy)" : "");
    };
    EXPECT_EQ(shown(), "PRONTO: Combo Simples");
    play("F1 @0", 10ms);
    EXPECT_EQ(shown(), "COMBO: Executando combo... (busy)");
    run_until(100ms);
    EXPECT_EQ(shown(), "PÓS-COMBO: Revive em 3,0s (busy)");
    run_until(650ms);
    EXPECT_EQ(shown(), "PÓS-COMBO: Revive em 2,5s (busy)");
    run_until(3110ms);
    EXPECT_EQ(shown(), "REVIVE: Executando pós-combo... (busy)");
    run_until(3150ms);
    EXPECT_EQ(shown(), "PRONTO: Combo Simples");
}

TEST_F(SimpleCombo, StopsWithItsWindowAndNeverReachesTheNextOne) {
    add_post_combo();
    play("F1 @0, close game @60", 60ms);
    EXPECT_EQ(game.saw(), "Q @0, W @50");
    EXPECT_EQ(notice(), "Combo interrompido: alvo mudou");

    // This combo ends at 300 with its post-combo due at 3300. Its window closes at 1000, and the
    // one opened at 1100 must not inherit the keys.
    play("open game @70, F1 @200, close game @1000, open game @1100");
    EXPECT_EQ(game.saw(), "");
    EXPECT_EQ(log.lines("combo_interrupted").size(), 1U);  // the post-combo was not even tried
    EXPECT_FALSE(engine().dispatcher().is_busy());

    restart_transcript();
    play("F1 @0", 200ms);
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100");
}

// With an 80 ms gap the keys fall at 0, 80 and 160, so a resync at 100 costs E. One at 1000 finds
// all three sent and cancels R, due at 3160; each round runs to 3300 so that an escaped R or T
// would be seen.
TEST_F(SimpleCombo, StopsWithItsPostComboAtAResync) {
    add_post_combo();
    config.fine_tuning.step_gap_ms = 80;
    const struct {
        std::string_view by;
        std::uint64_t at_ms;
        std::string_view saw;
    } cases[] = {
        {"shortcut", 100, "Q @0, W @80"},
        {"command", 100, "Q @0, W @80"},
        {"shortcut", 1000, "Q @0, W @80, E @160"},  // during the post-combo's countdown
    };
    for (const auto& [by, at_ms, saw] : cases) {
        restart_transcript();
        play("F1 @0", from_ms(at_ms));
        if (by == "shortcut") {
            perform("F5");
        } else {
            engine().dispatcher().request_resync(std::nullopt);
        }
        run_until(3300ms);
        EXPECT_EQ(game.saw(), saw) << by << " @" << at_ms;
        EXPECT_EQ(notice(), "Combo interrompido: alvo mudou") << by << " @" << at_ms;
        EXPECT_EQ(hud().badge, "PRONTO") << by << " @" << at_ms;
        EXPECT_FALSE(engine().dispatcher().is_busy()) << by << " @" << at_ms;
        run_until(9s);  // past the notice
    }
    EXPECT_EQ(log.lines("combo_interrupted").size(), 3U);

    restart_transcript();
    play("F1 @0");
    EXPECT_EQ(game.saw(), "Q @0, W @80, E @160, R @3160, T @3240");
}

// R is due at 5100 here. The interruption has to show within 100 ms of the resync at 1100, and be
// reported just once.
TEST_F(SimpleCombo, EndsItsCountdownAtTheResyncRatherThanAtItsDueTime) {
    add_post_combo();
    config.normal_combo.revive_after_ms = 5000;
    const auto shown = [&] {
        const bool pending = engine().dispatcher().shared().post_combo_pending;
        return hud().badge + ": " + hud().status + (pending ? " (pending)" : "");
    };
    for (const std::string_view by : {"shortcut", "command"}) {
        restart_transcript();
        log.clear();
        play("F1 @0", 1100ms);
        EXPECT_EQ(shown(), "PÓS-COMBO: Revive em 4,0s (pending)") << by;
        if (by == "shortcut") {
            perform("F5");
        } else {
            engine().dispatcher().request_resync(std::nullopt);
        }
        run_until(1200ms);
        EXPECT_EQ(shown(), "PRONTO: Combo Simples") << by;
        EXPECT_EQ(notice(), "Combo interrompido: alvo mudou") << by;
        const auto refused = log.lines("ACTION_REFUSED");
        ASSERT_EQ(refused.size(), 1U) << by;
        EXPECT_TRUE(refused[0].contains("reason=combo_interrupted")) << refused[0];

        run_until(7s);  // past the old due time and the notice
        EXPECT_EQ(game.saw(), "Q @0, W @50, E @100") << by;
        EXPECT_EQ(log.lines("ACTION_REFUSED").size(), 1U) << by;
    }

    // A pass of the loop that no resync brought leaves the countdown alone.
    restart_transcript();
    play("F1 @0", 1100ms);
    // This message wakes the loop in mid-countdown. At 1200 there are 3900 ms left, so R keeps its
    // due time.
    engine().dispatcher().send_sequencer(sequencer_command::ConfigChanged{});
    run_until(1200ms);
    EXPECT_EQ(shown(), "PÓS-COMBO: Revive em 3,9s (pending)");
    run_until(6s);
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100, R @5100, T @5150");
}

// W, due at 50, waits for Shift and goes out at 80, just after the release. E is then due at 130,
// but Ctrl stays down, so the wait gives up after 120 ms and E goes out at 250. Only the second
// wait is logged as a timeout.
TEST_F(SimpleCombo, WaitsBrieflyForAModifierThatItsKeyDoesNotUse) {
    play("F1 @0, hold Shift @40, release Shift @78, hold Ctrl @120");
    EXPECT_EQ(game.saw(), "Q @0, physical Shift @40, W @80, physical Ctrl @120, E @250");
    EXPECT_EQ(log.lines("MODIFIER_WAIT_TIMEOUT").size(), 1U);
}

TEST_F(SimpleCombo, DoesNotWaitForAModifierOfItsOwnKey) {
    config.utility_keys.combo_key = chord("Ctrl+E");
    play("F1 @0, hold Ctrl @90");
    EXPECT_EQ(game.saw(), "Q @0, W @50, physical Ctrl @90, Ctrl @100, E @100");
}

TEST_F(SimpleCombo, ReportsRefusedInputAndWorksAgainAfterwards) {
    desktop.refuse_input(true);
    play("F1 @0", 500ms);
    EXPECT_TRUE(log.has("falha ao enviar tecla da sequência"));
    EXPECT_EQ(notice(), "Combo interrompido: alvo mudou");

    desktop.refuse_input(false);
    play("F1 @1000");
    EXPECT_EQ(game.saw(), "Q @1000, W @1050, E @1100");
}

TEST_F(SimpleCombo, WithoutKeysSaysSoForFiveSeconds) {
    config.utility_keys = {};
    // The notice goes up at 1000 and lasts 5000 ms, so it must still stand at 5999. The one
    // counted behind it is the notice expected at 6005.
    play("F1 @1000", 5999ms);
    EXPECT_EQ(hud().badge, "CONFIG");
    EXPECT_EQ(notice(), "Ação principal sem teclas configuradas");
    EXPECT_EQ(hud().notice->more, 1U);

    // A message that arrives just after the expiry must not make the coordinator forget the refresh.
    run_until(6002ms);
    send_hud_request(hud_request::OpenSettings{});
    run_until(6005ms);
    EXPECT_EQ(notice(), "Combo sem teclas");
}

// The combo is still running when the 70 triggers arrive. 64 find room and 6 are lost, all told in
// one record, and the queued ones add no keys because presses during a combo are ignored.
TEST_F(SimpleCombo, CountsAndReportsWhatAFullQueueLoses) {
    play("F1 @0", 10ms);
    for (int i = 0; i < 70; ++i) engine().dispatcher().trigger_combo();
    engine().toggle_controller_now();
    run_until(10s);
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100");
    const auto reports = log.lines("INPUT_QUEUE_FULL");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].contains("hook=0 sequencer=6 instant=0")) << reports[0];
}

}  // namespace
}  // namespace trevale::test
