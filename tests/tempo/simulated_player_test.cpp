// A player who follows the engine for many laps, in a game that keeps its own account of every cooldown.
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tempo/engine/rotation_engine.hpp"

namespace trevale::tempo {
namespace {

// The game's rules, in whole milliseconds and skill by skill. It shares no code with the cooldown model.
class Game {
public:
    // Settles both the Pokémon that leaves and the one that enters, since their rates change at
    // this moment. The one that leaves counts again after 250 ms, the one called after 1100 ms,
    // even if it was already out.
    void call(std::size_t pokemon, Millis now) {
        for (auto& [id, skill] : skills_) {
            if (id.first != out_ && id.first != pokemon) continue;
            skill.left_ms = left_ms(id, now);
            skill.counts_from = now + (id.first == pokemon ? 1100 : 250);
        }
        // Has to follow the loop: left_ms takes the rate from out_, and the time up to now belongs
        // to the old one.
        out_ = pokemon;
    }

    // What the skill of the Pokémon that is out still has to regain.
    Millis left_ms(const std::string& key, Millis now) { return left_ms({out_, key}, now); }

    // Checks that the skill is ready, then starts its cooldown, which begins to run 250 ms later.
    // A cooldown of 20000 cast at 1000 is over at 21250 if the Pokémon stays out.
    void cast(const std::string& key, Millis cooldown_ms, Millis now) {
        Skill& skill = skills_[{out_, key}];
        EXPECT_LE(left_ms(key, now), skill.tolerated_ms) << key << " of Pokémon " << out_ << " at " << now;
        // Replacing the whole record also resets tolerated_ms to 0, so a tolerance covers one cast
        // and must be set after the casts that come before it.
        skill = {cooldown_ms, now + 250};
    }

    // Lets the next cast of the skill come this much too early.
    void tolerate(const std::string& key, Millis early_ms) { skills_[{out_, key}].tolerated_ms = early_ms; }

private:
    using SkillId = std::pair<std::size_t, std::string>;
    struct Skill {
        Millis left_ms = 0;
        Millis counts_from = 0;
        Millis tolerated_ms = 0;
    };

    // The Pokémon that is out regains time one for one. A benched one regains 1000 ms for each
    // full 2000 ms, so 5000 ms on the bench give back 2000. A skill not seen before is created
    // with zeros and counts as ready.
    Millis left_ms(const SkillId& id, Millis now) {
        const Skill& skill = skills_[id];
        const Millis elapsed = saturating_sub(now, skill.counts_from);
        return saturating_sub(skill.left_ms, id.first == out_ ? elapsed : elapsed / 2000 * 1000);
    }

    std::map<SkillId, Skill> skills_;
    std::size_t out_ = 0;
};

class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}
    // Both ends are included, and low must not exceed high. The plain modulo gives the same value
    // for a seed with every standard library, which std::uniform_int_distribution does not
    // promise.
    Millis between(Millis low, Millis high) { return low + random_() % (high - low + 1); }
    bool one_in(Millis n) { return between(1, n) == 1; }
    Millis cooldown() { return between(20'000, 60'000); }
    Millis minimum() { return one_in(4) ? between(0, 20'000) : 0; }

private:
    std::mt19937 random_;
};

RotationSpec222 random_222(Dice& dice) {
    RotationSpec222 spec{.pairs = {}, .fast_switch = dice.one_in(2)};
    for (PairSpec222& pair : spec.pairs)
        pair = {dice.cooldown(), dice.cooldown(), dice.minimum(), dice.minimum()};
    return spec;
}

RotationSpec15 random_15(Dice& dice) {
    RotationSpec15 spec;
    for (TrioSpec15& trio : spec.trios) {
        // n counts down, so three skills get the keys a3, a2 and a1. Part 2 uses b, which keeps
        // the keys of one middle apart.
        for (Millis n = dice.between(1, 4); n > 0; --n) {
            trio.part1_skills.push_back({"a" + std::to_string(n), dice.cooldown()});
        }
        for (Millis n = dice.between(1, 4); n > 0; --n) {
            trio.part2_skills.push_back({"b" + std::to_string(n), dice.cooldown()});
        }
        trio.opener_cd_ms = dice.cooldown();
        trio.finisher_cd_ms = dice.cooldown();
        trio.min_lure1_ms = dice.minimum();
        trio.min_lure2_ms = dice.minimum();
        trio.part2_auto_combo = dice.one_in(2);
        if (dice.one_in(3)) trio.sleep_after_part2_ms = dice.between(1600, 4000);
    }
    // Needs the loop above to be finished, because a guest may copy a skill of the other trio.
    for (std::size_t trio = 0; trio < trio_count; ++trio) {
        if (dice.one_in(4)) continue;
        const TrioSpec15& owner = spec.trios[other_trio(trio)];
        const auto position = static_cast<Position>(dice.between(0, 2));
        SkillSpec15 skill{"lent", dice.cooldown()};
        // In two of three such cases the guest is a skill that its owner also casts in a part, so
        // both trios draw on one cooldown. back() is valid because each part has at least one
        // skill.
        if (position == Position::Middle && !dice.one_in(3)) {
            skill = (dice.one_in(2) ? owner.part1_skills : owner.part2_skills).back();
        }
        spec.trios[trio].guest_skill = {skill.key, other_trio(trio), skill.cd_ms, true, position};
    }
    return spec;
}

class Player {
public:
    // spec_ is declared before engine_ and so is ready when create reads it; the parameter has
    // been moved from by then.
    Player(RotationSpec spec, const PhysicalParams& params, Dice& dice)
        : spec_(std::move(spec)), engine_(RotationEngine::create(spec_, params, 0).value()), dice_(dice) {}

    // Returns the average lap as a multiple of the planned one.
    double play(std::uint64_t laps, Millis slowest_reaction_ms) {
        while (lap_.lap_number < laps && !testing::Test::HasFailure()) {
            TimingEvent event = engine_.request_next_action(now_, false);
            while (!event.is_action()) {
                // Rounding up reaches the end of the phase. Rounding down could turn a remainder
                // under 1 ms into 0 and repeat the loop without progress. If nothing is due yet,
                // value_or keeps the waiting event.
                now_ += rounded_up(engine_.phase_remaining_ms(now_));
                event = engine_.take_due_action(now_, false).value_or(event);
            }
            if (dice_.one_in(2)) now_ += dice_.between(0, slowest_reaction_ms);
            perform(event);
        }
        return lap_.avg_lap_ms / lap_.plan_ms;
    }

private:
    const RotationSpec15& trios() const { return std::get<RotationSpec15>(spec_); }
    static std::size_t pokemon(std::size_t trio, Position position) {
        return trio * 3 + static_cast<std::size_t>(position);
    }

    void perform(const TimingEvent& event) {
        if (event.kind == TimingEvent::Kind::Combo222) return combo_222(event.team);
        if (event.kind == TimingEvent::Kind::Part1) return part1(event.team);
        if (event.kind == TimingEvent::Kind::Part2) return part2(event.team);
        if (engine_.kind() == RotationKind::Rotation222) {
            game_.call(event.next_team * 2, now_);
            engine_.begin_team_222(event.team, event.next_team, now_);
        } else {
            game_.call(pokemon(event.next_team, Position::Opener), now_);
            engine_.begin_team_15(event.team, event.next_team, now_);
        }
        now_ += 700;
    }

    // For a combo due at t, the tank casts at t + 100, the secondary is called at t + 3100 and
    // casts at t + 3800, and the clock ends at t + 6800. Game and engine get the same times, so
    // their accounts can be compared.
    void combo_222(std::size_t pair) {
        const PairSpec222& spec = std::get<RotationSpec222>(spec_).pairs[pair];
        lap_ = engine_.complete_combo_222(now_).value_or(lap_);
        game_.cast("combo", spec.tank_cd_ms, now_ += 100);
        engine_.record_cast_222(pair, Role222::Tank, now_);
        game_.call(pair * 2 + 1, now_ += 3000);
        engine_.note_secondary_called(pair, now_);
        game_.cast("combo", spec.secondary_cd_ms, now_ += 700);
        engine_.record_cast_222(pair, Role222::Secondary, now_);
        now_ += 3000;
    }

    // The guest acts before the middle is called, because Game::cast works on the Pokémon that is
    // out and the part's skills belong to the middle.
    void part1(std::size_t trio) {
        lap_ = engine_.complete_part1(now_).value_or(lap_);
        combo_15(trio, Position::Opener, Role15::Opener, trios().trios[trio].opener_cd_ms);
        now_ += 3000;
        use_guest(trio, Part::One);
        call_15(trio, Position::Middle);
        now_ += 450;
        cast_part(trio, Part::One, Role15::MiddlePart1);
    }

    // Nobody is called before the casts, so the middle that part 1 left out must still be there.
    void part2(std::size_t trio) {
        engine_.complete_part2(now_);
        if (trios().trios[trio].part2_auto_combo) {
            auto_combo(trio);
        } else {
            cast_part(trio, Part::Two, Role15::MiddlePart2);
        }
        use_guest(trio, Part::Two);
        call_15(trio, Position::Finisher);
        combo_15(trio, Position::Finisher, Role15::Finisher, trios().trios[trio].finisher_cd_ms);
        now_ += 3000;
    }

    void call_15(std::size_t trio, Position position) {
        game_.call(pokemon(trio, position), now_);
        engine_.note_called_15(trio, position, now_);
        now_ += 600;
    }

    // The opener or finisher may own the skill that the other trio borrows. That skill goes off
    // with the combo, and the engine is told of it under the borrowing trio.
    void combo_15(std::size_t trio, Position position, Role15 role, Millis cooldown_ms) {
        game_.cast("combo", cooldown_ms, now_ += 100);
        engine_.record_cast_15(trio, role, now_);
        if (const GuestSpec15* lent = trios().lent_skill(trio, position)) {
            game_.cast(lent->key, lent->cd_ms, now_);
            engine_.record_cast_15(other_trio(trio), Role15::Guest, now_);
        }
    }

    // Acts only in the part that the guest's position belongs to. The owner's Pokémon stays out
    // afterwards, so the caller has to call its own next one.
    void use_guest(std::size_t trio, Part part) {
        const GuestSpec15* guest = trios().guest(trio);
        if (!guest || guest_part(guest->position) != part) return;
        game_.call(pokemon(guest->owner_trio, guest->position), now_);
        engine_.note_guest_called(trio, now_);
        game_.cast(guest->key, guest->cd_ms, now_ += 1050);
        engine_.record_cast_15(trio, Role15::Guest, now_);
        now_ += 1000;
    }

    // The engine hears of the part once, at its first skill, while the game sees four skills at t,
    // t + 400, t + 800 and t + 1200. A lent skill among them is reported separately, at its own
    // time.
    void cast_part(std::size_t trio, Part part, Role15 role) {
        const GuestSpec15* lent = trios().lent_skill(trio, Position::Middle);
        const auto skills = trios().part_skills(trio, part).value();
        engine_.record_cast_15(trio, role, now_);
        for (const SkillSpec15& skill : skills) {
            if (&skill != &skills.front()) now_ += 400;
            game_.cast(skill.key, skill.cd_ms, now_);
            if (lent && lent->key == skill.key) engine_.record_cast_15(other_trio(trio), Role15::Guest, now_);
        }
        now_ += trios().sleep_after_part_ms(trio, part, {});
    }

    // Every skill of part 2 must be ready, and whatever else the middle has ready goes off too.
    void auto_combo(std::size_t trio) {
        const TrioSpec15& spec = trios().trios[trio];
        const GuestSpec15* lent = trios().lent_skill(trio, Position::Middle);
        // Runs ahead through the casts while now_ stays at the moment of the key, the time the
        // engine is given. After three skills it is now_ + 1200.
        Millis reached = now_;
        for (const SkillSpec15& skill : spec.part2_skills) {
            game_.cast(skill.key, skill.cd_ms, reached);
            reached += 400;
        }
        // A lent skill that is also in part 2 was cast just above and still has time left, so it
        // does not go off twice.
        if (lent && game_.left_ms(lent->key, reached) == 0) game_.cast(lent->key, lent->cd_ms, reached);
        // The one known gap: the engine counts a lent skill's cooldown from the combo key, although the
        // automatic combo gets to that skill later. Its next cast can be early by as much.
        if (lent) game_.tolerate(lent->key, reached - now_);

        engine_.record_cast_15(trio, Role15::MiddlePart2, now_);
        if (engine_.guest_ready(trio, now_)) engine_.record_cast_15(other_trio(trio), Role15::Guest, now_);
        if (engine_.part1_ready(trio, now_)) engine_.record_cast_15(trio, Role15::MiddlePart1, now_);
        now_ += trios().sleep_after_part_ms(trio, Part::Two, {});
    }

    RotationSpec spec_;
    RotationEngine engine_;
    Dice& dice_;
    Game game_;
    Millis now_ = 1000;
    LapSummary lap_;
};

// One seed in four plays pairs, the others trios. All random choices come from one Dice, so the
// seed in the trace is enough to replay a failure, and an added draw changes whatever is drawn
// after it.
TEST(SimulatedPlayer, NeverCastsASkillBeforeItsCooldownHasRun) {
    for (unsigned seed = 0; seed < 400 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        const PhysicalParams params{.adaptive = dice.one_in(2)};
        const RotationSpec spec =
            seed % 4 == 0 ? RotationSpec(random_222(dice)) : RotationSpec(random_15(dice));
        Player(spec, params, dice).play(12, dice.one_in(2) ? 0 : 6000);
    }
}

// The other side of it: an engine that only ever waited would pass the test above.
TEST(SimulatedPlayer, StaysNearThePaceOfThePlan) {
    for (unsigned seed = 0; seed < 20 && !HasFailure(); ++seed) {
        Dice dice(seed);
        RotationSpec15 trios = random_15(dice);
        // The plan does not count a borrowed skill's cooldown.
        for (TrioSpec15& trio : trios.trios) trio.guest_skill.reset();
        for (const RotationSpec& spec : {RotationSpec(random_222(dice)), RotationSpec(trios)}) {
            // No reaction delay is added here. A planned lap of 100 s allows an average below 125
            // s.
            EXPECT_LT(Player(spec, {}, dice).play(12, 0), 1.25) << seed;
        }
    }
}

}  // namespace
}  // namespace trevale::tempo
