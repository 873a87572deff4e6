/*
 * Follows turns key by key and compares the timed transcript with the plan and cast records of the
 * log. In 2-2-2 a turn is the tank's combo, the secondary's call and combo, then the switch; in
 * 1,5 it is opener and middle part 1, then part 2 and finisher, then the switch. F1 asks for the
 * next action, and the keys inside an action are spaced by the configured sleeps. With the timer
 * on, an early request waits until it is due; with it off, cooldowns hold nothing back.
 */
#include "tests/app/rotations/rotation_fixture.hpp"

namespace trevale {
namespace {

using test::chord;
using Lines = std::vector<std::string>;

class Rotation222Keys : public test::RotationFixture {};

TEST_F(Rotation222Keys, APairsTurnAndTheSwitchFollowThePlan) {
    play("F1 @1000, F1 @9000, F1 @21000", 33s);
    // Each support key takes 50 ms, so Q at 1000 puts the combo's E at 1100. The switch comes
    // 18650 ms after that E, at 19750.
    EXPECT_EQ(game.saw(),
              "Q @1000, W @1050, E @1100, 2 @4100, Q @4700, W @4750, E @4800, "
              "3 @19750, T @19800, Q @20400, R @20450, "
              "Q @32165, W @32215, E @32265");

    EXPECT_EQ(records("CD_PLAN"),
              Lines{"mode=2-2-2 lap_ms=84400 windows_ms=35300,27300,21800 lures_ms=16415,12415,8415 "
                    "tank_out_ms=19650,15650,11650 secondary_out_ms=15650,11650,10150 preparation_ms=235 "
                    "discrete=true fast_switch=false"});
    EXPECT_EQ(records("ACTION_FIRED"), (Lines{"source=manual kind=combo_222 team=1 phase=first_combo",
                                              "source=armed kind=team_switch team=1 phase=team_switch",
                                              "source=armed kind=combo_222 team=2 phase=combo"}));
    EXPECT_EQ(records("PHASE_TIME").at(0), "team=1 phase=first_combo elapsed_ms=1000 target_ms=0 delta_ms=0");
    // Asked for at 21000 and 11165 ms early, the combo is due at 32165, when its Q goes out.
    EXPECT_EQ(records("ACTION_ARMED").at(1), "team=2 phase=combo missing_ms=11165 blocker=first_lap");
    EXPECT_EQ(records("SECONDARY_CALL"), Lines{"team=1 sec_cd_model_ms=0"});
    EXPECT_EQ(records("TEAM_SWITCH"), Lines{"from=1 to=2 next_cd_model_ms=0"});
}

TEST_F(Rotation222Keys, ASwitchRightAfterTheLastOneIsDropped) {
    config.rotations.timer_enabled = false;
    config.rotations.support_222 = {false, false, false, false, false};
    config.fine_tuning.sleep_after_tank_combo_ms = 50;
    config.fine_tuning.sleep_after_switch_ms = 50;
    config.fine_tuning.sleep_after_combo_ms = 50;
    play("F1 @0, F1 @500, F1 @700, F1 @1499, F1 @1500");
    // The first switch is at 500. At 1499 only 999 ms have passed and the request is dropped; at
    // 1500 the full second is over. The 50 ms sleeps end team 2's combo at 850, so a running
    // action is not the cause.
    EXPECT_EQ(game.saw(), "E @0, 2 @50, E @100, 3 @500, E @700, 4 @750, E @800, 5 @1500");
    EXPECT_FALSE(log.has("ROTATION_INTERRUPTED"));
}

class Rotation15Keys : public test::RotationFixture {
public:
    Rotation15Keys() { config.general.active_mode = MacroMode::Rotation15; }

    void without_support_keys_or_timer() {
        config.rotations.support_15 = {false, false, false, false, false, false, false, false, false};
        config.rotations.timer_enabled = false;
    }

    // The casts on record, as "<team> <role> <time>".
    Lines casts() const {
        Lines found = records("CD_CAST");
        for (std::string& line : found) {
            // "team=1 role=opener at_ms=1100 remaining_ms=..." becomes "1 opener 1100". Both names
            // must be present, as erase throws when find gives npos.
            line = line.substr(0, line.find(" remaining_ms")).substr(line.find("team=") + 5);
            for (const std::string name : {"role=", "at_ms="}) line.erase(line.find(name), name.size());
        }
        return found;
    }
};

TEST_F(Rotation15Keys, ATriosTurnAndTheSwitchFollowThePlan) {
    play("F1 @1000, F1 @9000, F1 @22000", 33s);
    EXPECT_EQ(game.saw(),
              "Q @1000, W @1050, E @1100, 2 @4100, Q @4700, W @4750, A @5150, S @5550, R @8250, T @8300, "
              "D @13617, F @14017, 3 @16717, Q @17317, W @17367, E @17417, "
              "4 @31367, T @31417, Q @32017, R @32067");

    EXPECT_EQ(records("CD_PLAN"), Lines{"mode=1,5 lap_ms=85400 lures_ms=15415,11415 "
                                        "out_ms=18650,12617,14650,14650,12617,12217 preparation_ms=235"});
    // A cast counts from its first skill key, not from the request: the opener from E at 1100,
    // part 1 from A at 5150.
    EXPECT_EQ(casts(),
              (Lines{"1 opener 1100", "1 middle_part1 5150", "1 middle_part2 13617", "1 finisher 17417"}));
    EXPECT_EQ(records("PART_KEYS"), (Lines{"team=1 part=1 keys=A,S", "team=1 part=2 keys=D,F"}));
}

TEST_F(Rotation15Keys, AGuestIsCalledBeforeTheMiddleAndItsOwnerCastsItToo) {
    without_support_keys_or_timer();
    config.rotations.support_15.entered_medicine = true;
    trio(0).guest_skill = {
        .from_team = 2, .from_position = GuestPosition15::Middle, .key = chord("S"), .cd_ms = 44'000};
    trio(1).guest_skill = {
        .from_team = 1, .from_position = GuestPosition15::Opener, .key = chord("G"), .cd_ms = 9000};
    play("F1 @0, F1 @10000, F1 @20000, F1 @30000", 40s);
    // Keys 1 to 3 call team 1 and 4 to 6 team 2, each as opener, middle, finisher. Team 2's middle
    // comes out on 5 and casts S before 2 brings in team 1's own middle.
    EXPECT_EQ(game.saw(),
              "E @0, 5 @3000, W @3600, S @4000, 2 @5000, W @5600, A @6000, S @6400, "
              "D @10000, F @10400, 3 @13100, E @13700, 4 @20000, "
              "E @30000, 1 @33000, W @33600, G @34000, 5 @35000, W @35600, A @36000, S @36400");

    // In a guest entry the number is the borrowing team, not the owner. Team 1's opener is team
    // 2's guest, so its combo at 0 counts for that guest too; likewise 36400 is team 2's middle
    // casting the S that team 1 borrows.
    EXPECT_EQ(casts(), (Lines{"1 opener 0", "2 guest 0", "1 guest 4000", "1 middle_part1 6000",
                              "1 middle_part2 10000", "1 finisher 13700", "2 opener 30000", "2 guest 34000",
                              "2 middle_part1 36000", "1 guest 36400"}));
    EXPECT_EQ(records("GUEST_SKILL"),
              (Lines{"team=1 owner_team=2 key=S part=1", "team=2 owner_team=1 key=G part=1"}));
    EXPECT_EQ(records("CD_CALL").at(0),
              "mode=1,5 team=1 role=guest_owner at_ms=3000 remaining_ms=0 ball_fraction_ms=1000");
}

TEST_F(Rotation15Keys, TheAutomaticPart2IsOneKeyAndAFinishersSkillComesAfterIt) {
    without_support_keys_or_timer();
    trio(0).part2_auto_combo = true;
    trio(0).sleep_after_part2_ms = 500;
    trio(0).guest_skill = {
        .from_team = 2, .from_position = GuestPosition15::Finisher, .key = chord("G"), .cd_ms = 9000};
    trio(1).guest_skill = {
        .from_team = 1, .from_position = GuestPosition15::Middle, .key = chord("H"), .cd_ms = 9000};
    play("F1 @0, F1 @10000");
    // sleep_after_part2_ms puts the guest's call on 6 half a second after the automatic E, and key
    // 3 follows one second after G.
    EXPECT_EQ(game.saw(),
              "E @0, 2 @3000, A @3600, S @4000, E @10000, 6 @10500, G @11100, 3 @12100, E @12700");
    // The automatic combo spends the middle's whole set at 10000: part 2, part 1 again, and the
    // skill that team 2 borrows.
    EXPECT_EQ(casts(), (Lines{"1 opener 0", "1 middle_part1 3600", "1 middle_part2 10000", "2 guest 10000",
                              "1 middle_part1 10000", "1 guest 11100", "1 finisher 12700"}));
    EXPECT_EQ(records("PART_KEYS").at(1), "team=1 part=2 keys=auto_combo guest_ready=true part1_ready=true");
}

TEST_F(Rotation15Keys, ATeamThatCannotBePlannedIsPlayedWithoutATimerAndSaysSo) {
    // A skill with a cooldown but no key is refused by the planner, and the rotation then runs on
    // requests alone.
    trio(0).part2_skills = {{std::nullopt, 40'000}};
    const std::string reason = "especificação de rotação inválida: skill 1 da parte 2 do time 1 inválida";
    play("F1 @0", 8s);
    EXPECT_EQ(header(), "T1 · Parte 2 | SEM TIMER | Meio 1 + Finaliza 1");
    EXPECT_EQ(engine().state().visuals.load()->plan_fallback_reason, reason);
    EXPECT_TRUE(records("PLAN_FALLBACK").at(0).contains(reason));

    restart_transcript();
    play("F1 @0, F1 @7000", 7s);
    // The empty part still takes 2700 ms before key 3, the same gap as from F at 14017 to 3 at
    // 16717 in the planned turn.
    EXPECT_EQ(game.saw(), "3 @2700, Q @3300, W @3350, E @3400, 4 @7000") << "a part without keys still ends";
}

}  // namespace
}  // namespace trevale
