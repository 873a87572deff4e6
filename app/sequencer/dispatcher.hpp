#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/sequencer/worker_context.hpp"
#include "base/thread.hpp"
#include "core/hotkey.hpp"
#include "win32/error.hpp"

namespace trevale {

// Commands lost to a full queue.
struct DroppedCommands {
    std::uint64_t sequencer = 0;
    std::uint64_t instant = 0;
};

// The way to the two action threads. It stamps each request with a delivery guard and queues it, for any
// thread and without ever blocking: a request that finds its queue full is lost and counted.
class ActionDispatcher {
public:
    // Starts "trevale-action-sequencer" and "trevale-instant-actions". The references must outlive them.
    static Win32Result<std::unique_ptr<ActionDispatcher>> spawn(EngineState& engine,
                                                                const WindowTracker& tracker,
                                                                KeySender& key_sender,
                                                                Sender<IndicatorMove> indicator_moves);
    ~ActionDispatcher();

    // Cancels all work and joins both threads.
    void stop();

    void send_sequencer(SequencerCommand command);
    // A command that needs a guard and has none is dropped silently.
    void send_instant(InstantCommand command, std::optional<DeliveryGuard> guard);

    // Everything queued or under way stops at its next key or wait, and the lure goes off.
    void cancel_all();

    // For a shortcut, with the token that the coordinator has checked.
    void dispatch_hotkey(HotkeySlot slot, const FocusToken& token);
    void trigger_composite(std::uint32_t id, const FocusToken& token);
    // Starts the rotation afresh, and stops whatever the sequencer plays, a simple combo too. Without a
    // token nothing is pressed for it.
    void request_resync(const std::optional<FocusToken>& token);

    // For the controller: meant for the game window of this moment, and dropped when there is none.
    void toggle_lure() { send_current(instant_command::ToggleLure{}); }
    void lure_step(Point target) { send_current(instant_command::LureStep{target}); }
    void capture_special() { send_current(instant_command::CaptureSpecial{}); }
    void capture_mouse(Point target) { send_current(instant_command::CaptureMouse{target}); }
    void change_target_normal() { send_current(instant_command::ChangeTargetNormal{}); }
    void change_target_directional(Point target) {
        send_current(instant_command::ChangeTargetDirectional{target});
    }
    void trigger_guild_daily() { send_current(instant_command::TriggerGuildDaily{}); }
    void tap_key(KeyChord chord) { send_current(instant_command::TapKey{chord}); }
    void trigger_composite_current(std::uint32_t id) { send_current(instant_command::TriggerComposite{id}); }
    void trigger_combo();
    void next_rotation_action();
    void resync_current() { request_resync(tracker_.focus_token()); }

    // Whether the sequencer is sending keys, or has some scheduled or armed.
    bool is_busy() const;
    RotationTelemetry rotation_telemetry() const { return *shared_.telemetry.load(); }
    const SequencerShared& shared() const { return shared_; }
    // The counts since the last call.
    DroppedCommands take_dropped();

private:
    ActionDispatcher(const WindowTracker& tracker, WorkerQueue<SequencerCommand> sequencer,
                     WorkerQueue<InstantMessage> instant);

    void send_current(InstantCommand command);
    DeliveryGuard sequencer_guard(const FocusToken& token) const;
    DeliveryGuard instant_guard(const FocusToken& token) const;

    const WindowTracker& tracker_;
    SequencerShared shared_;
    WorkerQueue<SequencerCommand> sequencer_;
    WorkerQueue<InstantMessage> instant_;
    std::atomic<std::uint64_t> sequencer_dropped_ = 0;
    std::atomic<std::uint64_t> instant_dropped_ = 0;
    Thread sequencer_thread_;
    Thread instant_thread_;
};

}  // namespace trevale
