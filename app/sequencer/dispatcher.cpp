/*
 * Starts the two action threads, feeds their queues and ends them. A request gets a guard made
 * from a focus token and the generation counter of the thread it goes to, and is then posted to
 * that thread's queue. Raising a counter makes every guard stamped before it out of date, which is
 * how cancelling reaches work that is already queued or running. Both threads work on shared_, so
 * they have to be joined before the dispatcher goes away, and the destructor sees to that through
 * stop.
 */
#include "app/sequencer/dispatcher.hpp"

#include <utility>

#include "app/sequencer/action_sequencer.hpp"
#include "app/sequencer/instant_actions.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr std::size_t queue_capacity = 64;

// Unlike any other message this one must arrive, so it waits for room. The first signal ends any wait
// that keeps the thread from its queue.
template <class Message>
void send_last(const WorkerQueue<Message>& queue, Message message) {
    queue.wake.signal();
    queue.sender.send(std::move(message));
    // Signals again once the message is in the queue, for a thread that has gone back to sleep
    // since the first signal.
    queue.wake.signal();
}

}  // namespace

// The waiters are created before any thread starts, so a failure there returns with nothing to
// stop.
Win32Result<std::unique_ptr<ActionDispatcher>> ActionDispatcher::spawn(
    EngineState& engine, const WindowTracker& tracker, KeySender& key_sender,
    Sender<IndicatorMove> indicator_moves) {
    auto sequencer_waiter = WakeWaiter::create();
    if (!sequencer_waiter) return std::unexpected(sequencer_waiter.error());
    auto instant_waiter = WakeWaiter::create();
    if (!instant_waiter) return std::unexpected(instant_waiter.error());
    auto sequencer_commands = make_channel<SequencerCommand>(queue_capacity);
    auto instant_commands = make_channel<InstantMessage>(queue_capacity);

    // The dispatcher is on the heap before the threads start, because they refer to its shared_
    // and its address must not change. The queues take their events here, before the waiters are
    // moved into the contexts.
    std::unique_ptr<ActionDispatcher> dispatcher(
        new ActionDispatcher(tracker, {std::move(sequencer_commands.sender), sequencer_waiter->event()},
                             {std::move(instant_commands.sender), instant_waiter->event()}));
    auto& shared = dispatcher->shared_;

    SequencerContext sequencer{
        {engine, tracker, key_sender, shared, shared.sequencer_generation, std::move(*sequencer_waiter)},
        std::move(sequencer_commands.receiver),
        std::move(indicator_moves)};
    auto sequencer_thread = spawn_thread(
        "trevale-action-sequencer",
        [context = std::move(sequencer)]() mutable { run_action_sequencer(std::move(context)); });
    if (!sequencer_thread) return std::unexpected(sequencer_thread.error());
    dispatcher->sequencer_thread_ = std::move(*sequencer_thread);

    InstantContext instant{
        {engine, tracker, key_sender, shared, shared.instant_generation, std::move(*instant_waiter)},
        std::move(instant_commands.receiver),
        dispatcher->sequencer_};
    auto instant_thread = spawn_thread("trevale-instant-actions",
                                       [context = std::move(instant)] { run_instant_actions(context); });
    if (!instant_thread) return std::unexpected(instant_thread.error());
    dispatcher->instant_thread_ = std::move(*instant_thread);

    return dispatcher;
}

ActionDispatcher::ActionDispatcher(const WindowTracker& tracker, WorkerQueue<SequencerCommand> sequencer,
                                   WorkerQueue<InstantMessage> instant)
    : tracker_(tracker), sequencer_(std::move(sequencer)), instant_(std::move(instant)) {}

ActionDispatcher::~ActionDispatcher() {
    stop();
}

// The counters go up first, so that work under way gives up and the threads get to their Shutdown
// message. Both messages are sent before the first join, so the threads can wind down side by
// side.
void ActionDispatcher::stop() {
    ++shared_.sequencer_generation;
    ++shared_.instant_generation;
    send_last(sequencer_, SequencerCommand{sequencer_command::Shutdown{}});
    send_last(instant_, InstantMessage{std::nullopt, Clock::now(), instant_command::Shutdown{}});
    sequencer_thread_.join();
    instant_thread_.join();
}

void ActionDispatcher::send_sequencer(SequencerCommand command) {
    // A lost ConfigChanged costs nothing: the commands that fill the queue wake the sequencer just as well.
    const bool counted = !std::holds_alternative<sequencer_command::ConfigChanged>(command);
    if (!sequencer_.post(command) && counted) ++sequencer_dropped_;
}

void ActionDispatcher::send_instant(InstantCommand command, std::optional<DeliveryGuard> guard) {
    if (!guard && needs_guard(command)) return;
    // The time lets the instant thread log how long the command was queued.
    if (!instant_.post({guard, Clock::now(), command})) ++instant_dropped_;
}

// The counters must go up before the messages are sent, or a thread woken by one could still find
// its old generation and carry on. The flags are cleared here as well, so that other readers need
// not wait for the threads to do it.
void ActionDispatcher::cancel_all() {
    ++shared_.sequencer_generation;
    ++shared_.instant_generation;
    shared_.lure_active = false;
    shared_.post_combo_pending = false;
    send_sequencer(sequencer_command::Reset{});
    // CancelLure needs no guard, so it gets through without a focused game window too. It wakes
    // the instant thread, which then notices the new generation.
    send_current(instant_command::CancelLure{});
}

void ActionDispatcher::dispatch_hotkey(HotkeySlot slot, const FocusToken& token) {
    switch (slot) {
        case HotkeySlot::PrimaryAction:
            // The time is that of the request, so it does not change while the command waits in
            // the queue.
            send_sequencer(sequencer_command::TriggerCombo{shared_.now_ms(), sequencer_guard(token)});
            break;
        case HotkeySlot::LureToggle: send_instant(instant_command::ToggleLure{}, instant_guard(token)); break;
        case HotkeySlot::GuildDaily:
            send_instant(instant_command::TriggerGuildDaily{}, instant_guard(token));
            break;
        case HotkeySlot::CycleMode:  // a change of configuration, which the coordinator makes itself
            break;
        case HotkeySlot::Resync: request_resync(token); break;
    }
}

void ActionDispatcher::trigger_composite(std::uint32_t id, const FocusToken& token) {
    send_instant(instant_command::TriggerComposite{id}, instant_guard(token));
}

// The request travels in the shared state and the message only wakes the sequencer, so a full
// queue does not lose it. Storing has to come first, or the sequencer could wake and find no
// request.
void ActionDispatcher::request_resync(const std::optional<FocusToken>& token) {
    shared_.store_resync_request(token);
    send_sequencer(sequencer_command::ConfigChanged{});
}

// Takes the route of the shortcut, so both get the same time stamp and kind of guard.
void ActionDispatcher::trigger_combo() {
    if (const auto token = tracker_.focus_token()) dispatch_hotkey(HotkeySlot::PrimaryAction, *token);
}

void ActionDispatcher::next_rotation_action() {
    if (const auto token = tracker_.focus_token()) {
        send_sequencer(sequencer_command::NextRotationAction{sequencer_guard(*token)});
    }
}

// The three values are read one after another and not as one state, so the answer may be outdated
// by the time the caller acts on it.
bool ActionDispatcher::is_busy() const {
    return shared_.sequence_running || shared_.post_combo_pending || shared_.telemetry.load()->armed;
}

// Each exchange reads and clears in one step, so a command dropped at the same moment is counted
// either in this result or in the next one.
DroppedCommands ActionDispatcher::take_dropped() {
    return {sequencer_dropped_.exchange(0), instant_dropped_.exchange(0)};
}

// Without a token the command goes on without a guard, and send_instant decides whether it may
// pass.
void ActionDispatcher::send_current(InstantCommand command) {
    const auto token = tracker_.focus_token();
    send_instant(command, token ? std::optional(instant_guard(*token)) : std::nullopt);
}

// Each thread has its own counter, so this guard is for the sequencer's queue only. A guard
// stamped with generation 5 no longer holds once cancel_all has raised the counter to 6.
DeliveryGuard ActionDispatcher::sequencer_guard(const FocusToken& token) const {
    return DeliveryGuard::from(token, shared_.sequencer_generation);
}

DeliveryGuard ActionDispatcher::instant_guard(const FocusToken& token) const {
    return DeliveryGuard::from(token, shared_.instant_generation);
}

}  // namespace trevale
