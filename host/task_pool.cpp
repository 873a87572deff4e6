#include "host/task_pool.hpp"

#include <string_view>

#include "win32/worker.hpp"

namespace trevale::host {

Win32Result<> TaskPool::spawn(const char* thread_name, Task task) {
    const std::scoped_lock lock(mutex_);
    const auto worker = idle_worker(thread_name);
    if (!worker) return std::unexpected(worker.error());
    (*worker)->busy = true;
    // An idle worker's inbox is empty.
    (*worker)->inbox.try_send(std::move(task));
    return {};
}

Win32Result<TaskPool::Worker*> TaskPool::idle_worker(const char* name) {
    for (Worker& worker : workers_) {
        if (!worker.busy && std::string_view(worker.name) == name) return &worker;
    }

    Worker& worker = workers_.emplace_back();
    auto inbox = make_channel<Task>(1);
    auto thread = spawn_thread(name, [&busy = worker.busy, tasks = std::move(inbox.receiver)] {
        while (auto task = tasks.recv()) {
            (*task)();
            busy = false;
        }
    });
    if (!thread) {
        workers_.pop_back();
        return std::unexpected(thread.error());
    }
    worker.name = name;
    worker.thread = std::move(*thread);
    worker.inbox = std::move(inbox.sender);
    return &worker;
}

}  // namespace trevale::host
