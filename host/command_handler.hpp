#pragma once

#include <functional>

namespace trevale::host {

struct Call;

// Runs on the main thread. It answers through the call's reply, or moves the call away to answer
// later; for a name that it does not know it leaves the call alone and returns false.
using CommandHandler = std::function<bool(Call&)>;

}  // namespace trevale::host
