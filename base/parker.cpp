/*
 * Turns a failed state creation into a panic or a returned error, and sleeps by parking on a
 * temporary parker that nothing else can unpark.
 */
#include "base/parker.hpp"

#include "base/panic.hpp"

namespace trevale {

Parker::Parker() {
    auto state = create_state();
    if (!state) panic(to_string(state.error()));
    state_ = std::move(*state);
}

IoResult<std::shared_ptr<Parker>> Parker::create() {
    auto state = create_state();
    if (!state) return std::unexpected(state.error());
    return std::make_shared<Parker>(Parker(std::move(*state)));
}

void sleep_for(Duration duration) {
    if (duration > 0ns) Parker().park(duration);
}

}  // namespace trevale
