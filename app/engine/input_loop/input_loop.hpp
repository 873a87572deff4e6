#pragma once

#include "app/engine/engine_state.hpp"
#include "app/sequencer/dispatcher.hpp"
#include "win32/key_sender/key_sender.hpp"
#include "win32/window_tracker/window_tracker.hpp"

namespace trevale {

struct InputContext {
    EngineState& engine;
    const WindowTracker& tracker;
    KeySender& key_sender;
    ActionDispatcher& dispatcher;
    Sender<ModeCycleRequest> mode_cycle_requests;
};

// The body of "trevale-input-250hz": plays the controller and makes the lure follow the player. It returns,
// with its keys released, once the engine is shutting down.
void run_input_loop(const InputContext& context);

}  // namespace trevale
