#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/sequencer/worker_context.hpp"

namespace trevale {

// The simple combo: its immediate steps on a trigger, and its post-combo some time after them.
class ComboRun {
public:
    explicit ComboRun(const SequencerContext& context) : context_(context) {}

    // Returns once the immediate steps are sent. A new combo replaces the scheduled post-combo.
    void trigger(const sequencer_command::TriggerCombo& trigger);
    // Sends the post-combo if it is due and shows the state. The result is how long the next call may wait.
    Duration tick();
    void cancel_post_combo();
    // Drops a post-combo that a resync has cancelled, and says so at once rather than when it falls due.
    void interrupt_cancelled_post_combo();

private:
    struct PostCombo {
        std::vector<ComboStep> steps;
        Instant due;
        DeliveryGuard guard;
    };

    bool play(std::span<const ComboStep> steps, const DeliveryGuard& guard, const HudVisuals& visuals) const;
    bool run_combo_steps(std::span<const ComboStep> steps, const DeliveryGuard& guard,
                         const HudVisuals& visuals) const;
    void schedule_post_combo(const Config& config, const DeliveryGuard& guard);
    void play_post_combo();
    void publish(HudVisuals visuals) const;

    const SequencerContext& context_;
    std::uint64_t last_end_ms_ = 0;  // of the last combo's immediate steps
    std::optional<PostCombo> post_combo_;
};

}  // namespace trevale
