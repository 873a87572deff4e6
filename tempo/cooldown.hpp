#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <utility>

#include "tempo/params.hpp"

// A cooldown runs at full speed while its Pokémon is out, and slowly, in whole blocks, inside the Ball.
namespace trevale::tempo {

enum class Role222 { Tank, Secondary };

// The middle has one cooldown for each part's skills. A guest's belongs to the trio that borrows it.
enum class Role15 { Opener, MiddlePart1, MiddlePart2, Finisher, Guest };

inline constexpr std::size_t cooldown_slot_count = 10;

constexpr std::size_t cooldown_slot_222(std::size_t pair, Role222 role) {
    return pair * 2 + static_cast<std::size_t>(role);
}

constexpr std::size_t cooldown_slot_15(std::size_t trio, Role15 role) {
    return role == Role15::Guest ? 8 + trio : trio * 4 + static_cast<std::size_t>(role);
}

using SlotSet = std::bitset<cooldown_slot_count>;

struct CooldownSnapshot {
    double remaining_ms = 0;      // cooldown still to regain
    double safe_in_ms = 0;        // until it is safely over, if the Pokémon stays where it is
    double ball_fraction_ms = 0;  // spent in the unfinished block
};

// Follows the cooldown of each skill that a rotation casts. Every Pokémon starts in its Ball.
class CooldownModel {
public:
    CooldownModel(const PhysicalParams& params, Millis now);

    // A cast, which also shows that the Pokémon is out.
    void start(std::size_t slot, Millis cooldown_ms, Millis now);

    void call_out(std::size_t slot, Millis now);
    void put_in_ball(std::size_t slot, Millis now);
    // Calls out the given slots and puts all others in the Ball.
    void set_presence(SlotSet out, Millis now);
    void switch_pairs(std::size_t old_pair, std::size_t new_pair, Millis now);
    void swap_to_secondary(std::size_t pair, Millis now);

    // Whether the skill was ever cast.
    bool pending(std::size_t slot) const { return slots_.at(slot).pending; }
    double remaining_ms(std::size_t slot, Millis now) const;
    double safe_in_ms(std::size_t slot, Millis now) const;
    CooldownSnapshot snapshot(std::size_t slot, Millis now) const;

    // How long an action must still wait when it calls the Pokémon `lead_ms` after its start and casts the
    // skill `out_ms` after that call.
    double wait_ms(std::size_t slot, double lead_ms, double out_ms, Millis now) const;

private:
    struct CooldownSlot {
        double work = 0;  // cooldown still to regain
        double rate = 0;
        Millis since_ms = 0;         // progress counts from here; in the future during a latency
        double block_credit_ms = 0;  // spent in the unfinished block
        double finished_at_ms = 0;
        bool pending = false;
    };

    CooldownSlot advanced(std::size_t slot, Millis now) const;
    void set_rate(std::size_t slot, double rate, Millis now, Millis latency_ms);
    bool in_ball_blocks(const CooldownSlot& state) const;
    double time_to_regain(const CooldownSlot& state, double work) const;

    PhysicalParams params_;
    std::array<CooldownSlot, cooldown_slot_count> slots_;
};

// When a cooldown of `work` is over for a Pokémon that is out for `out_ms` and then stays in its Ball.
std::optional<double> cooldown_finish_ms(double work, double out_ms, const PhysicalParams& params);

}  // namespace trevale::tempo
