#pragma once

#include <optional>
#include <string_view>

#include "base/file.hpp"
#include "base/thread.hpp"

namespace trevale {

// The files of the session log. One thread uses it.
class SessionLogWriter {
public:
    explicit SessionLogWriter(Path folder) : folder_(std::move(folder)) {}

    // Leaves the current file for a new one, and prunes the oldest.
    IoResult<> open_session_log();
    // Without a file it tries to open one; the record is lost when that fails.
    IoResult<> write(std::string_view record);

private:
    Path folder_;
    std::optional<File> file_;
};

// Owns the logging thread. Dropping it writes what is still queued.
class LogGuard {
public:
    explicit LogGuard(Thread thread) : thread_(std::move(thread)) {}
    LogGuard(LogGuard&&) = default;
    ~LogGuard();

private:
    Thread thread_;
};

// Sends records to the console and, when it can be opened, to a session log. Nothing without the file.
[[nodiscard]] std::optional<LogGuard> init_logging(const Path& logs_dir);

// The next record starts a new file.
void request_new_session_log();

// Waits, two seconds at most, until the queued records are in the file. For ways out of the process on
// which no destructor runs.
bool flush_session_log();

}  // namespace trevale
