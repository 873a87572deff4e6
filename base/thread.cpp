/*
 * Runs named threads whose end is announced through a parker shared by the handle and the thread.
 * The thread unparks it after its body, and join parks on it before the real join. The platform
 * hears of a thread before it exists and of its end from the thread itself, or from spawn when the
 * start fails.
 */
#include "base/thread.hpp"

#include <system_error>
#include <thread>

#include "base/parker.hpp"

namespace trevale {
namespace {

thread_local const char* thread_name = nullptr;

}  // namespace

struct Thread::Running {
    std::thread thread;
    // Joining parks first, so that a virtual clock can move while the thread finishes.
    std::shared_ptr<Parker> finished;
};

IoResult<Thread> Thread::spawn(const char* name, std::move_only_function<void()> body) {
    const auto finished = Parker::create();
    if (!finished) return std::unexpected(finished.error());

    auto run = [name, body = std::move(body), finished = *finished]() mutable noexcept {
        name_current_thread(name);
        body();
        // Destroys what the body captured while a joining owner still waits, so it is gone before
        // the unpark.
        body = nullptr;
        finished->unpark();
        platform::thread_ended();
    };
    platform::thread_starting();
    try {
        Thread spawned;
        spawned.running_ = std::make_unique<Running>(std::thread(std::move(run)), *finished);
        return spawned;
    } catch (const std::system_error& error) {
        platform::thread_ended();
        return std::unexpected(IoError{.message = error.what()});
    }
}

Thread::Thread() = default;
Thread::Thread(Thread&& other) noexcept = default;

Thread& Thread::operator=(Thread&& other) noexcept {
    // A std::thread destroyed while joinable would end the program, so the old one is joined
    // first.
    join();
    running_ = std::move(other.running_);
    return *this;
}

Thread::~Thread() {
    join();
}

void Thread::join() {
    if (running_ && running_->thread.get_id() != std::this_thread::get_id()) {
        running_->finished->park();
        running_->thread.join();
        running_.reset();
    }
    // Still has a thread to release when that thread joins itself, since waiting for itself would
    // never end.
    detach();
}

void Thread::detach() {
    if (running_) running_->thread.detach();
    running_.reset();
}

const char* current_thread_name() {
    return thread_name;
}

void name_current_thread(const char* name) {
    thread_name = name;
    platform::thread_named(name);
}

}  // namespace trevale
