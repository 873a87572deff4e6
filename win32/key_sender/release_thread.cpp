/*
 * Holds key-ups in a heap ordered by deadline and sends them when they fall due. The thread sleeps
 * until a new entry arrives or the earliest deadline passes, and after each wake-up sends what is
 * due. When the queue is disconnected the loop ends, and the rest goes out in deadline order
 * without waiting.
 */
#include "win32/key_sender/release_thread.hpp"

#include <optional>
#include <queue>
#include <tuple>
#include <vector>

#include "base/log.hpp"
#include "win32/key_sender/keyboard.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::key_sender::release"};

struct DueLater {
    // `priority_queue` puts the largest on top, so the comparison is reversed to bring up the
    // earliest deadline and, among equals, the lowest `seq`.
    bool operator()(const ReleaseEntry& a, const ReleaseEntry& b) const {
        return std::tie(a.deadline, a.seq) > std::tie(b.deadline, b.seq);
    }
};

using PendingReleases = std::priority_queue<ReleaseEntry, std::vector<ReleaseEntry>, DueLater>;

void release_due(PendingReleases& pending, InputGate& gate) {
    const Instant now = Clock::now();
    for (; !pending.empty() && pending.top().deadline <= now; pending.pop()) {
        // The reference is good until the loop's `pop`, which runs after the body.
        const ReleaseEntry& entry = pending.top();
        logger.trace("", {{"event", "KEY_UP"}, {"release_late_us", (now - entry.deadline) / 1us}});
        if (const auto released = release_tapped_chord(entry.chord, entry.mode, gate); !released) {
            logger.warn("falha ao enviar KeyUp agendado",
                        {{"chord", entry.chord}, {"err", released.error()}});
        }
    }
}

}  // namespace

Win32Result<> release_tapped_chord(KeyChord chord, DeliveryMode mode, InputGate& gate) {
    auto released = release_chord(chord, mode);
    gate.release(!chord.modifiers.is_empty());
    return released;
}

void key_release_thread_main(const Receiver<ReleaseEntry>& queue, InputGate& gate) {
    PendingReleases pending;
    for (;;) {
        const auto entry = pending.empty() ? queue.recv() : queue.recv_until(pending.top().deadline);
        // A timeout is neither case and falls through to `release_due`.
        if (entry) {
            pending.push(*entry);
        } else if (entry.error() == RecvError::Disconnected) {
            break;
        }
        release_due(pending, gate);
    }
    for (; !pending.empty(); pending.pop()) {
        release_tapped_chord(pending.top().chord, pending.top().mode, gate);
    }
}

}  // namespace trevale
