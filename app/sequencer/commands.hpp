#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/sequencer/delivery_guard.hpp"
#include "base/channel.hpp"
#include "base/clock.hpp"
#include "core/geometry.hpp"
#include "core/keys.hpp"
#include "win32/wake_event.hpp"

namespace trevale {

namespace sequencer_command {

// The primary action: the simple combo, or a rotation's next action.
struct TriggerCombo {
    std::uint64_t issued_ms = 0;
    DeliveryGuard guard;
};
struct NextRotationAction {
    DeliveryGuard guard;
};
struct ConfigChanged {};
// The indicator's new offset could not be saved.
struct UndoIndicatorDrag {};
struct Reset {};
struct Shutdown {};

using Any = std::variant<TriggerCombo, NextRotationAction, ConfigChanged, UndoIndicatorDrag, Reset, Shutdown>;

}  // namespace sequencer_command

using SequencerCommand = sequencer_command::Any;

// A target is a point of the game's client area.
namespace instant_command {

struct ToggleLure {};
struct LureStep {
    Point target;
};
struct CaptureSpecial {};
struct CaptureMouse {
    Point target;
};
struct ChangeTargetNormal {};
struct ChangeTargetDirectional {
    Point target;
};
struct TriggerGuildDaily {};
struct TriggerComposite {
    std::uint32_t id = 0;
};
struct CancelComposite {};
struct TapKey {
    KeyChord chord;
};
struct CancelLure {};
struct Shutdown {};

using Any = std::variant<ToggleLure, LureStep, CaptureSpecial, CaptureMouse, ChangeTargetNormal,
                         ChangeTargetDirectional, TriggerGuildDaily, TriggerComposite, CancelComposite,
                         TapKey, CancelLure, Shutdown>;

}  // namespace instant_command

using InstantCommand = instant_command::Any;

// Only the commands that send nothing to the game may go without a guard.
bool needs_guard(const InstantCommand& command);

// The form of log fields, "LureStep { target: Point { x: 1, y: 2 } }".
std::string debug_text(const InstantCommand& command);

struct InstantMessage {
    std::optional<DeliveryGuard> guard;
    Instant sent_at;
    InstantCommand command;
};

// The sending end of an action thread's queue. That thread sleeps on its wake event and not on the queue,
// because only the event can be waited for with a precise time limit.
template <class Message>
struct WorkerQueue {
    Sender<Message> sender;
    WakeEvent wake;

    // Never blocks. False when the queue is full or the thread is gone.
    bool post(Message message) const {
        const bool queued = sender.try_send(std::move(message)).has_value();
        wake.signal();
        return queued;
    }
};

}  // namespace trevale
