#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>

#include "base/channel.hpp"
#include "base/thread.hpp"
#include "win32/error.hpp"

namespace trevale::host {

using Task = std::move_only_function<void()>;

// Threads for work that may block, kept for the next task of their kind. No task waits behind another,
// since that one may be a dialog left open. Dropping the pool waits for those that are running.
class TaskPool {
public:
    // From any thread. `thread_name` must be a literal. On failure the task is dropped.
    Win32Result<> spawn(const char* thread_name, Task task);

private:
    struct Worker {
        const char* name = nullptr;
        std::atomic<bool> busy = false;
        Thread thread;
        Sender<Task> inbox;  // dropped first, which ends the thread
    };

    Win32Result<Worker*> idle_worker(const char* name);

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace trevale::host
