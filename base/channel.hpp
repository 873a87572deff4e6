#pragma once

#include <cstddef>
#include <expected>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/clock.hpp"

// Bounded channels with many senders and one receiver. All room is taken at creation: sending allocates
// nothing.
namespace trevale {

class Parker;

enum class SendError { Full, Disconnected };
// `Empty` also stands for a time-out. `Disconnected` comes only after the last queued message.
enum class RecvError { Empty, Disconnected };

// The part of a channel that does not depend on what it carries: the ring's indices and who waits.
class ChannelCore {
public:
    explicit ChannelCore(std::size_t capacity) : capacity_(capacity) {}

    void add_sender();
    void drop_sender();
    void drop_receiver();

    // Whether a receive would answer at once, with a message or with the loss of all senders.
    bool is_ready();
    std::size_t size();
    // The parker to wake when the channel may have become ready. Returns the previous one.
    std::shared_ptr<Parker> watch(std::shared_ptr<Parker> watcher);
    // False when the deadline passed first.
    bool wait_until_ready(std::optional<Instant> deadline);
    void wait_for_room();

protected:
    using Lock = std::unique_lock<std::mutex>;

    // Both unlock before waking anyone, so that the woken thread does not run into the lock.
    void pushed(Lock lock);
    void popped(Lock lock);

    std::mutex mutex_;
    const std::size_t capacity_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
    std::size_t senders_ = 0;
    bool has_receiver_ = true;

private:
    void wake_receiver(Lock lock);
    void wake_senders(Lock lock);

    std::shared_ptr<Parker> watcher_;
    std::shared_ptr<Parker> receiver_parker_;
    std::vector<std::shared_ptr<Parker>> blocked_senders_;
};

template <class T>
class Channel : public ChannelCore {
public:
    explicit Channel(std::size_t capacity) : ChannelCore(capacity), slots_(capacity) {}

    // Moves from `message` only on success.
    std::expected<void, SendError> try_push(T& message) {
        Lock lock(mutex_);
        if (!has_receiver_) return std::unexpected(SendError::Disconnected);
        if (size_ == capacity_) return std::unexpected(SendError::Full);
        slots_[(head_ + size_) % capacity_].emplace(std::move(message));
        pushed(std::move(lock));
        return {};
    }

    std::expected<T, RecvError> try_pop() {
        Lock lock(mutex_);
        if (size_ == 0) return std::unexpected(senders_ == 0 ? RecvError::Disconnected : RecvError::Empty);
        std::expected<T, RecvError> message(std::in_place, std::move(*slots_[head_]));
        slots_[head_].reset();
        popped(std::move(lock));
        return message;
    }

private:
    std::vector<std::optional<T>> slots_;
};

// Copies are further senders. A default-made or moved-from one answers `Disconnected`.
template <class T>
class Sender {
public:
    Sender() = default;
    explicit Sender(std::shared_ptr<Channel<T>> channel) : channel_(std::move(channel)) {
        if (channel_) channel_->add_sender();
    }
    Sender(const Sender& other) : Sender(other.channel_) {}
    Sender(Sender&& other) noexcept = default;
    Sender& operator=(Sender other) noexcept {
        channel_.swap(other.channel_);
        return *this;
    }
    ~Sender() {
        if (channel_) channel_->drop_sender();
    }

    // Never waits.
    std::expected<void, SendError> try_send(T message) const { return push(message); }

    // Waits for room; fails only when the receiver is gone.
    std::expected<void, SendError> send(T message) const {
        for (;; channel_->wait_for_room()) {
            const auto sent = push(message);
            if (sent || sent.error() != SendError::Full) return sent;
        }
    }

    std::size_t size() const { return channel_ ? channel_->size() : 0; }

private:
    std::expected<void, SendError> push(T& message) const {
        if (!channel_) return std::unexpected(SendError::Disconnected);
        return channel_->try_push(message);
    }

    std::shared_ptr<Channel<T>> channel_;
};

template <class T>
class Receiver {
public:
    Receiver() = default;
    explicit Receiver(std::shared_ptr<Channel<T>> channel) : channel_(std::move(channel)) {}
    Receiver(Receiver&& other) noexcept = default;
    Receiver& operator=(Receiver other) noexcept {
        channel_.swap(other.channel_);
        return *this;
    }
    ~Receiver() {
        if (!channel_) return;
        channel_->drop_receiver();
        // A queued message may hold the sender of a reply that somebody waits for.
        while (channel_->try_pop()) {
        }
    }

    std::expected<T, RecvError> try_recv() const { return channel_->try_pop(); }
    std::expected<T, RecvError> recv() const { return recv_until(std::nullopt); }
    std::expected<T, RecvError> recv_for(Duration timeout) const {
        return recv_until(Clock::now() + timeout);
    }
    std::expected<T, RecvError> recv_until(std::optional<Instant> deadline) const {
        channel_->wait_until_ready(deadline);
        return try_recv();
    }

    std::size_t size() const { return channel_->size(); }
    ChannelCore* core() const { return channel_.get(); }

private:
    std::shared_ptr<Channel<T>> channel_;
};

template <class T>
struct ChannelEnds {
    Sender<T> sender;
    Receiver<T> receiver;
};

// `capacity` is at least 1.
template <class T>
ChannelEnds<T> make_channel(std::size_t capacity) {
    const auto channel = std::make_shared<Channel<T>>(capacity);
    return {Sender<T>(channel), Receiver<T>(channel)};
}

// Waits on several receivers at once; they must outlive it. Ready ones take turns, so none starves.
class Select {
public:
    template <class... Ts>
    explicit Select(const Receiver<Ts>&... receivers) : Select({receivers.core()...}) {}
    Select(const Select&) = delete;
    Select& operator=(const Select&) = delete;
    ~Select();

    // The position of a receiver whose `try_recv` will not say `Empty`; nothing at the deadline.
    std::optional<std::size_t> wait(std::optional<Instant> deadline = std::nullopt);
    // Stops watching a receiver. One that has lost its senders would be ready for ever.
    void remove(std::size_t index);

private:
    Select(std::initializer_list<ChannelCore*> channels);

    std::vector<ChannelCore*> channels_;
    std::shared_ptr<Parker> parker_;
    std::size_t next_ = 0;
};

}  // namespace trevale
