#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "app/engine/engine_state.hpp"
#include "app/sequencer/commands.hpp"
#include "app/sequencer/shared.hpp"
#include "win32/indicator/state.hpp"
#include "win32/key_sender/key_sender.hpp"
#include "win32/wake_event.hpp"
#include "win32/window_tracker/window_tracker.hpp"

namespace trevale {

// What an action thread works with. It belongs to that thread.
struct WorkerContext {
    EngineState& engine;
    const WindowTracker& tracker;
    KeySender& key_sender;
    SequencerShared& shared;
    const std::atomic<std::uint64_t>& generation;  // this thread's cancel generation
    WakeWaiter waiter;

    // Whether the request is still wanted, going by what the tracker last published: the program is not
    // quitting, nothing cancelled the request, and its window is still the game's.
    bool holds(const DeliveryGuard& guard) const;

    // How to reach the guard's window at this very moment; none when the guard no longer holds.
    std::optional<DeliveryMode> target_focus_state(const DeliveryGuard& guard) const;

    // Shows the error on the heads-up display for a few seconds.
    void show_error(ActionError error) const;
    // The same, with a record in the log.
    void report_discard(ActionError error) const;
};

struct SequencerContext : WorkerContext {
    Receiver<SequencerCommand> commands;
    Sender<IndicatorMove> indicator_moves;
};

struct InstantContext : WorkerContext {
    Receiver<InstantMessage> commands;
    WorkerQueue<SequencerCommand> sequencer;
};

}  // namespace trevale
