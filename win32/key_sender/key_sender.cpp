/*
 * Turns chords into presses with timed releases. A tap tries to press under the input gate until
 * it succeeds, fails for good or runs out of patience, and then queues its key-up for the release
 * thread. If there is no hold, or the queue refuses the entry, the calling thread releases the
 * chord itself. Open-ended holds use the same gate but neither the queue nor the tap count.
 */
#include "win32/key_sender/key_sender.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

#include "base/log.hpp"
#include "base/parker.hpp"
#include "win32/key_sender/keyboard.hpp"
#include "win32/key_sender/release_thread.hpp"
#include "win32/key_sender/send_permit.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::key_sender"};

constexpr Duration gate_retry = 500us;

// Long enough for another tap of the same hold to end.
constexpr Duration gate_patience(Duration hold) {
    // A hold of 30 ms waits up to 150 ms for the gate, one of 200 ms up to 250 ms.
    return std::max<Duration>(hold, 100ms) + 50ms;
}

// A send passes through every keyboard hook, and so does the one that follows it. Holds and gaps therefore
// count from its start, but not from further back than this, so that one stalled send cannot swallow them.
constexpr Duration longest_usual_send = 5ms;

struct Press {
    DeliveryMode mode;
    Instant at;
};

Win32Result<Press> try_press(InputGate& gate, KeyChord chord, const TargetCheck& check) {
    const bool has_modifiers = !chord.modifiers.is_empty();
    // Held until the return, so that the target check, the press and the count form one step that
    // no other press can split.
    const auto pass = gate.try_acquire(has_modifiers);
    if (!pass) return win32_failure(Win32Error::InputBusy{});

    const auto mode = check();
    if (!mode) return win32_failure(Win32Error::InputCancelled{});
    if (is_key_held_by_macro(chord.key, *mode)) return win32_failure(Win32Error::InputBusy{});
    const Instant send_start = Clock::now();
    if (auto pressed = press_chord(chord, *mode); !pressed) {
        return std::unexpected{std::move(pressed.error())};
    }
    // Counted only once the press has succeeded, so a failed one leaves nothing to give back.
    gate.count_tap(has_modifiers);
    // A send that took 2 ms counts from its start; one that took 40 ms counts from 35 ms after it.
    return Press{*mode, std::max(send_start, Clock::now() - longest_usual_send)};
}

Win32Result<Press> press_by(Instant deadline, InputGate& gate, KeyChord chord, const TargetCheck& check) {
    for (;; sleep_for(gate_retry)) {
        auto press = try_press(gate, chord, check);
        // Only a busy input is worth another try. The deadline is tested after the attempt, so
        // even one already past allows a single try.
        if (press || !press.error().is<Win32Error::InputBusy>() || Clock::now() >= deadline) return press;
    }
}

}  // namespace

// The order of the members stops the thread: the queue loses its sender, and then the thread is joined.
struct KeySender::State {
    // Declared first and so destroyed last, because the release thread keeps a reference to it
    // until it is joined.
    InputGate gate;
    std::atomic<std::uint64_t> next_seq{0};
    Thread release_thread;
    Sender<ReleaseEntry> release_queue;
};

Win32Result<std::unique_ptr<KeySender>> KeySender::spawn() {
    auto state = std::make_unique<State>();
    auto ends = make_channel<ReleaseEntry>(key_release_capacity);
    auto thread = spawn_thread(
        "trevale-key-release",
        [queue = std::move(ends.receiver), &gate = state->gate] { key_release_thread_main(queue, gate); });
    if (!thread) return std::unexpected{thread.error()};
    state->release_thread = std::move(*thread);
    state->release_queue = std::move(ends.sender);
    // Reached only with the thread running, so a failed spawn does not turn sending back on.
    SendPermit::grant_again();
    return std::unique_ptr<KeySender>{new KeySender{std::move(state)}};
}

KeySender::KeySender(std::unique_ptr<State> state) : state_(std::move(state)) {}

KeySender::~KeySender() = default;

Win32Result<Instant> KeySender::tap(KeyChord chord, std::uint64_t hold_ms, const TargetCheck& check) {
    const Instant start = Clock::now();
    const Duration hold = from_ms(hold_ms);
    const auto press = press_by(start + gate_patience(hold), state_->gate, chord, check);
    if (!press) return std::unexpected{press.error()};

    const auto [mode, pressed_at] = *press;
    logger.trace("", {{"event", "KEY_DOWN"}, {"gate_us", (pressed_at - start) / 1us}, {"hold_ms", hold_ms}});
    if (hold_ms != 0) {
        // The key-up is due by the press time, not by now, so time spent since the press does not
        // lengthen the hold.
        if (state_->release_queue.try_send({mode, pressed_at + hold, state_->next_seq++, chord}))
            return pressed_at;
        logger.warn("fila de KeyUp saturada; soltando tecla imediatamente",
                    {{"chord", chord}, {"mode", mode}});
    }
    if (auto released = release_tapped_chord(chord, mode, state_->gate); !released) {
        return std::unexpected{std::move(released.error())};
    }
    return pressed_at;
}

Win32Result<bool> KeySender::press_if_free(KeyCode key, DeliveryMode mode) {
    const auto pass = state_->gate.try_acquire(false);
    // The gate is tried once, without waiting. `pass` stays locked through the press below, but
    // the key is not counted as a tap and so does not hold back later chords.
    if (!pass || is_key_held_by_macro(key, mode)) return false;
    if (auto pressed = send_key_transition(key, mode, Stroke::Down); !pressed) {
        return std::unexpected{std::move(pressed.error())};
    }
    return true;
}

Win32Result<> KeySender::release(KeyCode key, DeliveryMode mode) {
    // Goes round the gate, so that a busy gate cannot keep a held key down.
    return send_key_transition(key, mode, Stroke::Up);
}

}  // namespace trevale
