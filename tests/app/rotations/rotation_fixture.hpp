#pragma once

#include <string>

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {

// The default teams with their real cooldowns, starting in 2-2-2. Q is the pokestop, W the medicine, E the
// combo, R the potion and T the full defence; a middle casts A and S in part 1, D and F in part 2.
class RotationRig : public EngineRig {
public:
    RotationRig() {
        config.general.active_mode = MacroMode::Rotation222;
        config.utility_keys.potion_key = chord("R");
        config.utility_keys.fulldef_key = chord("T");
        config.rotations.profiles_222.emplace_back();
        config.rotations.profiles_15.emplace_back();
        for (Trio15Profile& each : config.rotations.profiles_15[0].trios) {
            each.part1_skills = {{chord("A"), 40'000}, {chord("S"), 44'000}};
            each.part2_skills = {{chord("D"), 42'000}, {chord("F"), 46'000}};
        }
    }

    Trio15Profile& trio(std::size_t index) { return config.rotations.profiles_15[0].trios.at(index); }

    RotationTelemetry telemetry() {
        const ActionDispatcher& dispatcher = engine().dispatcher();
        settle();
        return dispatcher.rotation_telemetry();
    }

    // The display's header on one line: "T1 · Combar | 1,3s | Tank 1 + Secundário 1".
    std::string header() {
        const HudState state = hud();
        return state.status + " | " + state.badge + " | " + state.hint;
    }

    // The records of one event since the log was cleared, each from after its `event` field.
    std::vector<std::string> records(const std::string& event) const {
        std::vector<std::string> found = log.lines("event=" + event);
        for (std::string& line : found) line = trim(line.substr(line.find("event=") + 6 + event.size()));
        return found;
    }

    // A player who always asks for the next action ahead of time.
    void keep_asking_until(Duration end) {
        for (; asked_until_ < end; run_until(asked_until_ += 1s)) {
            if (!telemetry().armed) desktop.press("F1");
        }
    }

private:
    Duration asked_until_{};
};

class RotationFixture : public testing::Test, public RotationRig {};

}  // namespace trevale::test
