#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace trevale {

void yield_thread();

// An immutable value that is replaced whole. Readers never wait and never allocate, so the hook thread
// may read one; a writer waits only for readers that are in the middle of copying the pointer.
template <class T>
class SnapshotCell {
public:
    using Snapshot = std::shared_ptr<const T>;

    SnapshotCell() : SnapshotCell(T{}) {}
    explicit SnapshotCell(T value) : SnapshotCell(std::make_shared<const T>(std::move(value))) {}
    explicit SnapshotCell(Snapshot value) { slots_[0].value = std::move(value); }

    Snapshot load() const {
        for (;;) {
            const unsigned index = current_;
            const Slot& slot = slots_[index];
            ++slot.readers;
            const bool still_current = current_ == index;
            Snapshot value = still_current ? slot.value : nullptr;
            --slot.readers;
            if (still_current) return value;
        }
    }

    void store(T value) { store(std::make_shared<const T>(std::move(value))); }
    void store(Snapshot value) { exchange(std::move(value)); }

    // Returns the value that was replaced.
    Snapshot exchange(Snapshot value) {
        const std::scoped_lock lock(writing_);
        const unsigned old = current_;
        slots_[1 - old].value = std::move(value);
        current_ = 1 - old;
        while (slots_[old].readers != 0) yield_thread();
        return std::move(slots_[old].value);
    }

private:
    struct Slot {
        Snapshot value;
        mutable std::atomic<unsigned> readers{0};
    };

    std::array<Slot, 2> slots_;
    std::atomic<unsigned> current_{0};
    std::mutex writing_;
};

}  // namespace trevale
