/*
 * Sends the keys of the 2-2-2 combo and of the two parts of a trio's turn, in the order in which
 * the Pokémon have to be out. Each sequence is a chain of taps and guarded waits that stops at the
 * first failure. The time of a press goes to the engine as soon as the key is sent, so its
 * cooldown model matches what the game received even when the sequence breaks off. Part 2 starts
 * with the middle that part 1 called, so the order of the two matters.
 */
#include "app/rotations/sequences.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/rotations/diagnostics.hpp"
#include "app/rotations/team_keys.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "tempo/from_config.hpp"

namespace trevale {
namespace {

using tempo::other_trio;
using tempo::Part;
using tempo::Position;
using tempo::Role15;
using tempo::Role222;

constexpr Logger logger{"trevale_app_lib::rotations::sequences"};

// Every key has been sent by now, so the program no longer counts as busy.
bool rest_after_combo(const RotationAction& action) {
    action.context.shared.sequence_running = false;
    return action.wait(action.config.fine_tuning.sleep_after_combo_ms);
}

// The two parts of one trio's turn.
class TrioSequence {
public:
    // Keeps references to the action and the profile, so both must outlive the object; it is meant
    // to be built for a single call. An index outside the profile's trios throws in at().
    TrioSequence(const RotationAction& action, const TeamProfile15& profile, std::size_t trio)
        : action_(action),
          tuning_(action.config.fine_tuning),
          own_(profile.trios.at(trio)),
          other_(profile.trios.at(other_trio(trio))),
          trio_(trio) {}

    bool part1() const {
        // Read before the combo but given to the engine only after the combo went out: the phase
        // ends at the start of the action, and a failed tap leaves it open.
        const std::uint64_t start = action_.context.shared.now_ms();
        const auto combo = action_.tap_combo();
        if (!combo) return false;
        const auto lap = action_.engine.complete_part1(start);
        record_combo(Position::Opener, Role15::Opener, *combo);
        if (lap) action_.report_lap(*lap);

        const Config& config = action_.config;
        // The order of this chain is the order of play, and the first false skips the rest. The
        // guest goes before the middle because its call puts another Pokémon out, and the call of
        // the middle then replaces it. A trio's own sleep, when set, overrides the general one,
        // even when it is 0.
        return action_.wait(tuning_.sleep_after_tank_combo_ms) && use_guest_skill(Part::One) &&
               call(Position::Middle) && tap_entered_support() && send_part_keys(Part::One) &&
               action_.wait(own_.sleep_after_part1_ms.value_or(tuning_.hoenn15_sleep_after_part1_ms)) &&
               tap_two_keys(action_.context, config, config.rotations.part1_support_keys(config.utility_keys),
                            action_.guard);
    }

    bool part2() const {
        // There is no call of the middle here: part 1 left it out. A guest used in this part comes
        // after the middle's skills, and the call of the finisher then replaces it.
        const bool finisher_out =
            (own_.part2_auto_combo ? send_auto_combo() : send_part_keys(Part::Two)) &&
            action_.wait(own_.sleep_after_part2_ms.value_or(tuning_.hoenn15_sleep_after_part2_ms)) &&
            use_guest_skill(Part::Two) && call(Position::Finisher);
        if (!finisher_out) return false;

        const auto combo = action_.tap_combo();
        if (!combo) return false;
        record_combo(Position::Finisher, Role15::Finisher, *combo);
        return rest_after_combo(action_);
    }

private:
    // Whether the other trio borrows a skill of this trio's Pokémon at the position.
    bool lends_from(Position position) const {
        const auto& guest = other_.guest_skill;
        // The profile counts teams from 1 and trio_ counts from 0, so trio 0 lends when from_team
        // is 1.
        return guest && guest->from_position == position && guest->from_team == trio_ + 1;
    }

    void record_cast(Role15 role, std::uint64_t at_ms) const {
        traced_cast_15(action_.engine, trio_, role, at_ms);
    }

    void record_lent_cast(std::uint64_t at_ms) const {
        // A lent skill is tracked in the borrower's Guest slot. When trio 0 casts a skill that
        // trio 1 borrows, the cast is recorded for trio 1, which then sees the skill as used.
        traced_cast_15(action_.engine, other_trio(trio_), Role15::Guest, at_ms);
    }

    // A combo casts all of a Pokémon's skills, the one that it lends too.
    void record_combo(Position position, Role15 role, std::uint64_t at_ms) const {
        record_cast(role, at_ms);
        if (lends_from(position)) record_lent_cast(at_ms);
    }

    std::optional<std::uint64_t> tap_call_key(std::size_t trio, Position position) const {
        return action_.tap(action_.config.rotations.trio_call_key(trio, std::to_underlying(position)));
    }

    bool tap_entered_support() const {
        return tap_entered_support_keys(action_.context, action_.config, action_.guard);
    }

    bool call(Position position) const {
        const auto called = tap_call_key(trio_, position);
        if (!called) return false;
        // Recorded with the time of the press and before the wait, so that the call stays on
        // record when the wait is cut short.
        traced_called_15(action_.engine, trio_, position, *called);
        return action_.wait(tuning_.sleep_after_switch_ms);
    }

    bool use_guest_skill(Part part) const {
        const auto& guest = own_.guest_skill;
        // Having nothing to do counts as success, so that the chain goes on: no guest, no key for
        // it, or a guest that belongs to the other part.
        if (!guest || !guest->key || tempo::guest_part(guest->from_position) != part) return true;

        const std::size_t owner = tempo::owner_trio(*guest);
        const auto called = tap_call_key(owner, guest->from_position);
        if (!called) return false;
        // The call is noted for the trio that borrows, although the key belongs to the owner's
        // trio.
        traced_guest_called(action_.engine, trio_, *called);
        if (!action_.wait(tuning_.sleep_after_switch_ms) || !tap_entered_support()) return false;

        const auto cast = action_.tap(*guest->key);
        if (!cast) return false;
        // This is the same slot that record_lent_cast fills when the owner casts the skill in its
        // own turn, so either use starts the one cooldown.
        record_cast(Role15::Guest, *cast);
        logger.info("skill emprestada usada", {{"event", "GUEST_SKILL"},
                                               {"team", trio_ + 1},
                                               {"owner_team", owner + 1},
                                               {"key", *guest->key},
                                               {"part", std::to_underlying(part)}});
        return action_.wait(tuning_.hoenn15_guest_sleep_after_ms);
    }

    bool send_part_keys(Part part) const {
        std::vector<std::string> sent;
        for (const KeyChord key : part_keys(own_, part)) {
            // The gap stands between keys, not before the first: three keys take two gaps.
            if (!sent.empty() && !action_.wait(tuning_.skill_gap_ms())) return false;
            const auto cast = action_.tap(key);
            if (!cast) return false;
            // The first key stands for the whole group. It ends part 2 and starts the middle's
            // cooldown for the part, so three keys still make one cast, dated at the first press.
            // If a later key fails, this record stays.
            if (sent.empty()) {
                if (part == Part::Two) action_.engine.complete_part2(*cast);
                record_cast(part == Part::One ? Role15::MiddlePart1 : Role15::MiddlePart2, *cast);
            }
            // lends_from has already checked that the other trio has a guest skill, which is why
            // it can be dereferenced. The lent skill gets the time of its own key, not that of the
            // first.
            if (lends_from(Position::Middle) && other_.guest_skill->key == key) record_lent_cast(*cast);
            sent.push_back(to_string(key));
        }
        logger.info("skills da parte enviadas", {{"event", "PART_KEYS"},
                                                 {"team", trio_ + 1},
                                                 {"part", std::to_underlying(part)},
                                                 {"keys", join(sent, ",")}});
        // With no keys the loop never ended the phase, and the engine would stay in part 2. No
        // cast is recorded. Part 1 needs nothing like this, as the opener's combo has already
        // completed it.
        if (part == Part::Two && sent.empty()) action_.engine.complete_part2(action_.context.shared.now_ms());
        return true;
    }

    // The game's own combo casts part 2, and whatever else the middle has ready.
    bool send_auto_combo() const {
        const auto& combo_key = action_.config.utility_keys.combo_key;
        // Without a configured combo key this fails like a key that was not sent, and the action
        // ends.
        const auto cast = combo_key ? action_.tap(*combo_key) : std::nullopt;
        if (!cast) return false;
        action_.engine.complete_part2(*cast);
        record_cast(Role15::MiddlePart2, *cast);

        // The combo can only cast what is ready, so a skill still on cooldown must not be
        // recorded, or its cooldown would start over in the model. Each question comes before the
        // matching record, which would change the answer.
        const bool guest_ready = action_.engine.guest_ready(trio_, *cast);
        if (guest_ready) record_lent_cast(*cast);
        const bool part1_ready = action_.engine.part1_ready(trio_, *cast);
        if (part1_ready) record_cast(Role15::MiddlePart1, *cast);
        logger.info("parte 2 no auto combo", {{"event", "PART_KEYS"},
                                              {"team", trio_ + 1},
                                              {"part", 2},
                                              {"keys", "auto_combo"},
                                              {"guest_ready", guest_ready},
                                              {"part1_ready", part1_ready}});
        return true;
    }

    const RotationAction& action_;
    const FineTuningConfig& tuning_;
    const Trio15Profile& own_;
    const Trio15Profile& other_;
    std::size_t trio_;
};

bool call_secondary(const RotationAction& action, std::size_t pair) {
    const auto called = action.tap(action.config.rotations.pair_call_key(pair, 1));
    if (!called) return false;
    // Only for the log: it shows how much cooldown the model still sees at the moment of the call.
    // The sequence does not wait for it.
    const double left_ms =
        action.engine.cooldown_remaining_ms(cooldown_slot_222(pair, Role222::Secondary), *called);
    logger.info(
        "2-2-2 secundário chamado",
        {{"event", "SECONDARY_CALL"}, {"team", pair + 1}, {"sec_cd_model_ms", tempo::rounded(left_ms)}});
    action.engine.note_secondary_called(pair, *called);
    return action.wait(action.config.fine_tuning.sleep_after_switch_ms);
}

}  // namespace

bool play_combo_222(const RotationAction& action, std::size_t pair) {
    const std::uint64_t start = action.context.shared.now_ms();
    const auto tank_combo = action.tap_combo();
    if (!tank_combo) return false;
    // As in part 1, the phase ends with the time from before the tank's combo. A lap is reported
    // only when this call completes one.
    const auto lap = action.engine.complete_combo_222(start);
    traced_cast_222(action.engine, pair, Role222::Tank, *tank_combo);
    if (lap) action.report_lap(*lap);

    if (!action.wait(action.config.fine_tuning.sleep_after_tank_combo_ms)) return false;
    if (!call_secondary(action, pair)) return false;

    const auto secondary_combo = action.tap_combo();
    if (!secondary_combo) return false;
    // The secondary's cooldown starts at its combo and not at its call, which was noted
    // separately.
    traced_cast_222(action.engine, pair, Role222::Secondary, *secondary_combo);
    return rest_after_combo(action);
}

bool play_part1(const RotationAction& action, std::size_t trio) {
    const TeamProfile15* profile = action.config.rotations.find_active_profile_15();
    // Without an active profile the answer is false, which the runner treats like any other failed
    // action.
    return profile && TrioSequence(action, *profile, trio).part1();
}

bool play_part2(const RotationAction& action, std::size_t trio) {
    const TeamProfile15* profile = action.config.rotations.find_active_profile_15();
    return profile && TrioSequence(action, *profile, trio).part2();
}

}  // namespace trevale
