#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/sequencer/composite_steps.hpp"
#include "app/sequencer/instant_send.hpp"

namespace trevale {

// Plays one composite action at a time on the instant thread. It never waits, so that the thread can serve
// other commands between the steps.
class CompositeRunner {
public:
    explicit CompositeRunner(const WorkerContext& context) : context_(context) {}

    // A first step without a delay goes out at once.
    void start_composite(std::uint32_t id, const InstantSender& sender);
    // Sends every step that is due.
    void run_composite_steps();
    // `reason` is for the log. Does nothing while idle.
    void cancel_composite(std::string_view reason);

    std::optional<Instant> next_due() const;

private:
    struct CompositeRun {
        std::uint32_t id = 0;
        std::string name;
        DeliveryGuard guard;
        PreparedSteps prepared;
        Instant next_due;
        std::size_t next_index = 0;
    };

    // The result is the reason why the run cannot go on, if there is one.
    std::optional<std::string_view> play_next_step(const CompositeRun& run) const;

    const WorkerContext& context_;
    std::optional<CompositeRun> run_;
};

}  // namespace trevale
