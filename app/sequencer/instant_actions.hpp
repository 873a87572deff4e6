#pragma once

#include "app/sequencer/worker_context.hpp"

namespace trevale {

// The body of "trevale-instant-actions": the lure, captures, target changes, the guild daily, single taps
// and composite actions. It returns at `Shutdown`, or once the engine is shutting down.
void run_instant_actions(const InstantContext& context);

}  // namespace trevale
