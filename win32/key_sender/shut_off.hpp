#pragma once

namespace trevale {

// The last word on input, for the end of shutdown and for the crash hook: lets go of every key and mouse
// button that the macro holds, pending taps included. From then on every press, click and cursor move
// fails with `InputCancelled`, until a new `KeySender` is spawned. Any thread may call it, any number of
// times. It takes no lock, and waits only briefly for a send that is under way.
void shut_off_input();

}  // namespace trevale
