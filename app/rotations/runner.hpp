#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/rotations/display.hpp"
#include "app/rotations/session.hpp"
#include "app/sequencer/worker_context.hpp"

namespace trevale {

// How long the sequencer may wait for a command while a request is armed, with the phase's remaining time in
// milliseconds.
Duration armed_receive_timeout(double remaining_ms);

// Plays the two team rotations on the action sequencer's thread: it asks the timing engine when an action is
// due, sends its keys, and stops when the game can no longer be in the state that the engine believes.
class RotationRunner {
public:
    explicit RotationRunner(SequencerContext& context) : context_(context), display_(context) {}

    // Starts again from the first team. A request made in the game also calls that team's first Pokémon.
    void start_session(const ResyncRequest& request);

    // Once for each pass of the sequencer's loop, in every mode. Plays the armed action if it is due.
    void tick();

    // How long the sequencer may wait for a command before the next tick, while a rotation mode is active.
    Duration receive_timeout() const;

    // The player asks for the next action: it is played now, armed for when it is due, or taken back.
    void manual_request(const DeliveryGuard& guard);

    // Forgets the armed request. The session goes on.
    void reset_rotation();

    // Puts the indicator back where the configuration has it.
    void undo_indicator_drag() { display_.undo_indicator_drag(); }

private:
    std::shared_ptr<const Config> sync();
    void check_target();
    void interrupt(std::string_view reason);
    void update_visuals();

    void fire_armed(const Config& config, DeliveryGuard guard);
    tempo::TimingEvent request_next_action(const DeliveryGuard& guard, bool busy);
    void execute_action(const Config& config, const tempo::TimingEvent& event, const DeliveryGuard& guard);
    bool play(const Config& config, const tempo::TimingEvent& event, const DeliveryGuard& guard);
    bool busy_wait(std::uint64_t ms, const DeliveryGuard& guard);
    bool handle_while_busy(const SequencerCommand& command);

    SequencerContext& context_;
    RotationDisplay display_;
    std::optional<RotationSession> session_;  // never replaced while an action is being played
    std::shared_ptr<const Config> synced_config_;
};

}  // namespace trevale
