#pragma once

#include "app/sequencer/worker_context.hpp"

namespace trevale {

// The body of the thread that plays the simple combo and the rotations.
void run_action_sequencer(SequencerContext context);

}  // namespace trevale
