#include "tempo/engine/timing.hpp"

namespace trevale::tempo {
namespace {

// The current trio at one moment.
class TrioTiming {
public:
    TrioTiming(const Rotation15& rotation, const RunState& run, const PhysicalParams& params, Millis now)
        : spec_(rotation.spec),
          plan_(rotation.plan),
          run_(run),
          params_(params),
          trio_(run.team),
          now_(now) {}

    double target_ms() const {
        switch (run_.phase) {
            case EnginePhase::FirstCombo: return 0;
            case EnginePhase::Combo:
                return elapsed() + longest_wait({opener_wait(), first_lure_wait(), middle_wait()});
            case EnginePhase::Part2: return std::fmax(second_lure_target(), elapsed() + part2_wait());
            case EnginePhase::TeamSwitch: return team_switch_target();
        }
        std::unreachable();
    }

    Blocker blocker() const {
        if (run_.phase == EnginePhase::Combo) {
            if (opener_wait() > 0) return Blocker::Opener;
            if (middle_wait() > 0) return Blocker::Middle;
            if (first_lure_wait() > 0) return Blocker::Rhythm;
        } else if (run_.phase == EnginePhase::Part2) {
            if (safe_in(slot(Role15::MiddlePart2)) > 0) return Blocker::Middle;
            if (part2_wait() > 0) return Blocker::Finisher;
            if (second_lure_target() > elapsed()) return Blocker::Rhythm;
        }
        return Blocker::None;
    }

private:
    double elapsed() const { return fractional(run_.elapsed_ms(now_)); }
    std::size_t slot(Role15 role) const { return cooldown_slot_15(trio_, role); }
    // The skill that the other trio borrows from this one, which this trio casts as well.
    std::size_t lent_slot() const { return cooldown_slot_15(other_trio(trio_), Role15::Guest); }
    double safe_in(std::size_t slot) const { return run_.cooldowns.safe_in_ms(slot, now_); }
    double wait(std::size_t slot, double lead, double out) const {
        return run_.cooldowns.wait_ms(slot, lead, out, now_);
    }

    // Once the rhythm is on and a skill has been cast, its cooldown alone paces the lure before it.
    bool paced_by_cooldown(Role15 role) const {
        return params_.adaptive && run_.cooldowns.pending(slot(role));
    }

    double guest_extra(Part part) const {
        return fractional(spec_.guest_part_extra_ms(trio_, part, params_));
    }
    // From the call of a middle or a guest to its first skill.
    double entering() const { return total_of({params_.sleep_after_switch_ms, params_.entered_support_ms}); }
    // From the request for part 2 to the end of its sleep, and on to the call of the finisher.
    double part2_length() const {
        return total_of({spec_.part_cast_ms(trio_, Part::Two, params_).value_or(0),
                         spec_.sleep_after_part_ms(trio_, Part::Two, params_)});
    }
    double finisher_lead() const { return part2_length() + guest_extra(Part::Two); }

    double own_guest_wait(Part part, double lead) const {
        const GuestSpec15* guest = spec_.guest(trio_);
        if (!guest || guest_part(guest->position) != part) return 0;
        return wait(slot(Role15::Guest), lead, entering());
    }

    // Where the skill that the middle lends comes in the part, if it does.
    std::optional<double> lent_skill_offset(Part part) const {
        const GuestSpec15* lent = spec_.lent_skill(trio_, Position::Middle);
        const auto offset = lent ? spec_.skill_offset_ms(trio_, part, lent->key, params_) : std::nullopt;
        if (!offset) return std::nullopt;
        return fractional(*offset);
    }

    double opener_wait() const { return safe_in(slot(Role15::Opener)); }

    double first_lure_wait() const {
        return paced_by_cooldown(Role15::Opener) ? 0 : at_least_zero(plan_.lures_ms[trio_] - elapsed());
    }

    // Everything else that part 1 casts: the middle's skills and those borrowed or lent.
    double middle_wait() const {
        const double middle_lead = params_.lead_ms() + guest_extra(Part::One);
        const auto lent_offset = lent_skill_offset(Part::One);
        return longest_wait({
            wait(slot(Role15::MiddlePart1), middle_lead, entering()),
            own_guest_wait(Part::One, params_.lead_ms()),
            spec_.lent_skill(trio_, Position::Opener) ? safe_in(lent_slot()) : 0,
            lent_offset ? wait(lent_slot(), middle_lead, entering() + *lent_offset) : 0,
        });
    }

    double part2_wait() const {
        const double until_combo = fractional(params_.sleep_after_switch_ms);
        const auto lent_offset = lent_skill_offset(Part::Two);
        return longest_wait({
            safe_in(slot(Role15::MiddlePart2)),
            wait(slot(Role15::Finisher), finisher_lead(), until_combo),
            own_guest_wait(Part::Two, part2_length()),
            spec_.lent_skill(trio_, Position::Finisher) ? wait(lent_slot(), finisher_lead(), until_combo) : 0,
            lent_offset ? safe_in(lent_slot()) - *lent_offset : 0,
        });
    }

    // When part 2 has to start for the middle to be out for its planned time.
    double second_lure_target() const {
        if (paced_by_cooldown(Role15::MiddlePart2)) return 0;
        const double expected_call =
            guest_extra(Part::One) + total_of({plan_.preparation_ms, params_.sleep_after_tank_combo_ms});
        return run_.call_offset_ms(run_.middle_called_at_ms[trio_], expected_call) +
               plan_.out_of(trio_, Position::Middle) - finisher_lead();
    }

    double team_switch_target() const {
        std::array<Window, trio_count> windows;
        std::array<double, trio_count> planned{};
        for (std::size_t trio = 0; trio < trio_count; ++trio) {
            windows[trio] = finisher_window(spec_.trios[trio], params_);
            planned[trio] = plan_.out_of(trio, Position::Finisher);
        }
        return run_.call_offset_ms(run_.closer_called_at_ms[trio_], finisher_lead()) +
               run_.adaptive.window_ms(RotationKind::Rotation15, trio_, windows, planned, params_);
    }

    const RotationSpec15& spec_;
    const LapPlan15& plan_;
    const RunState& run_;
    const PhysicalParams& params_;
    std::size_t trio_;
    Millis now_;
};

}  // namespace

double phase_target_ms(const Rotation15& rotation, const RunState& run, const PhysicalParams& params,
                       Millis now) {
    return TrioTiming(rotation, run, params, now).target_ms();
}

Blocker blocker(const Rotation15& rotation, const RunState& run, const PhysicalParams& params, Millis now) {
    return TrioTiming(rotation, run, params, now).blocker();
}

}  // namespace trevale::tempo
