#pragma once

#include <functional>
#include <memory>

#include "base/io_error.hpp"

namespace trevale {

// A named thread. Its owner tells it to stop; dropping the handle then joins it.
class Thread {
public:
    // `name` must outlive the thread: pass a literal.
    static IoResult<Thread> spawn(const char* name, std::move_only_function<void()> body);

    Thread();
    Thread(Thread&& other) noexcept;
    Thread& operator=(Thread&& other) noexcept;
    ~Thread();

    bool joinable() const { return running_ != nullptr; }
    // Does nothing the second time. Called from the thread itself, it detaches.
    void join();
    void detach();

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

// Null for a thread that has no name.
const char* current_thread_name();
void name_current_thread(const char* name);

// What each platform is told of threads. The virtual clock must know which ones can still run.
namespace platform {
void thread_starting();
void thread_ended();
void thread_named(const char* name);
}  // namespace platform

}  // namespace trevale
