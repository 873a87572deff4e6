#include "base/channel.hpp"

#include "base/parker.hpp"

namespace trevale {
namespace {

// False, without parking, once the deadline has passed.
bool park_until(const Parker& parker, std::optional<Instant> deadline) {
    const auto timeout = deadline ? std::optional(time_until(*deadline)) : std::nullopt;
    if (timeout == 0ns) return false;
    parker.park(timeout);
    return true;
}

}  // namespace

void ChannelCore::add_sender() {
    const Lock lock(mutex_);
    ++senders_;
}

void ChannelCore::drop_sender() {
    Lock lock(mutex_);
    if (--senders_ == 0) wake_receiver(std::move(lock));
}

void ChannelCore::drop_receiver() {
    Lock lock(mutex_);
    has_receiver_ = false;
    wake_senders(std::move(lock));
}

bool ChannelCore::is_ready() {
    const Lock lock(mutex_);
    return size_ > 0 || senders_ == 0;
}

std::size_t ChannelCore::size() {
    const Lock lock(mutex_);
    return size_;
}

std::shared_ptr<Parker> ChannelCore::watch(std::shared_ptr<Parker> watcher) {
    const Lock lock(mutex_);
    return std::exchange(watcher_, std::move(watcher));
}

bool ChannelCore::wait_until_ready(std::optional<Instant> deadline) {
    if (is_ready()) return true;
    if (!receiver_parker_) receiver_parker_ = std::make_shared<Parker>();
    auto previous = watch(receiver_parker_);
    bool in_time = true;
    while (in_time && !is_ready()) in_time = park_until(*receiver_parker_, deadline);
    watch(std::move(previous));
    return in_time;
}

void ChannelCore::wait_for_room() {
    const auto parker = std::make_shared<Parker>();
    Lock lock(mutex_);
    if (size_ < capacity_ || !has_receiver_) return;
    blocked_senders_.push_back(parker);
    lock.unlock();
    parker->park();
}

void ChannelCore::pushed(Lock lock) {
    ++size_;
    wake_receiver(std::move(lock));
}

void ChannelCore::popped(Lock lock) {
    head_ = (head_ + 1) % capacity_;
    --size_;
    wake_senders(std::move(lock));
}

void ChannelCore::wake_receiver(Lock lock) {
    const auto watcher = watcher_;
    lock.unlock();
    if (watcher) watcher->unpark();
}

void ChannelCore::wake_senders(Lock lock) {
    const auto blocked = std::exchange(blocked_senders_, {});
    lock.unlock();
    for (const auto& parker : blocked) parker->unpark();
}

Select::Select(std::initializer_list<ChannelCore*> channels)
    : channels_(channels), parker_(std::make_shared<Parker>()) {
    for (ChannelCore* channel : channels_) channel->watch(parker_);
}

Select::~Select() {
    for (std::size_t index = 0; index < channels_.size(); ++index) remove(index);
}

std::optional<std::size_t> Select::wait(std::optional<Instant> deadline) {
    do {
        for (std::size_t tried = 0; tried < channels_.size(); ++tried) {
            const std::size_t index = std::exchange(next_, (next_ + 1) % channels_.size());
            if (channels_[index] != nullptr && channels_[index]->is_ready()) return index;
        }
    } while (park_until(*parker_, deadline));
    return std::nullopt;
}

void Select::remove(std::size_t index) {
    if (ChannelCore* channel = std::exchange(channels_[index], nullptr)) channel->watch(nullptr);
}

}  // namespace trevale
