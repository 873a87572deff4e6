#pragma once

#include <utility>

#include "base/channel.hpp"
#include "base/thread.hpp"
#include "win32/error.hpp"

namespace trevale {

inline Win32Result<Thread> spawn_thread(const char* name, std::move_only_function<void()> body) {
    auto thread = Thread::spawn(name, std::move(body));
    if (!thread) return win32_failure(Win32Error::ThreadSpawn{name, thread.error()});
    return std::move(*thread);
}

// A worker sends on this exactly once: its start-up value, or the error after undoing its set-up.
template <class T>
using Handshake = Sender<Win32Result<T>>;

template <class T>
struct StartedWorker {
    Thread thread;
    T value;
};

// Runs `body(const Handshake<T>&)` on a new thread and waits for its report. A thread that ends
// without one gives `if_silent`.
template <class T, class Body>
Win32Result<StartedWorker<T>> start_worker(const char* name, Win32Error::Api if_silent, Body body) {
    auto ends = make_channel<Win32Result<T>>(1);
    auto thread = spawn_thread(
        name, [body = std::move(body), handshake = std::move(ends.sender)]() mutable { body(handshake); });
    if (!thread) return std::unexpected(thread.error());

    auto report = ends.receiver.recv();
    if (!report) return win32_failure(std::move(if_silent));
    if (!*report) return std::unexpected(report->error());
    return StartedWorker<T>{std::move(*thread), std::move(**report)};
}

}  // namespace trevale
