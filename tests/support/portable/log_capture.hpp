/*
 * Keeps log lines in memory so that a test can look through them. The constructor installs a
 * callback that appends under a mutex, the queries and `clear` take the same mutex, and the
 * destructor installs an empty callback.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.hpp"

namespace trevale::test {

// Collects the log's lines for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(std::string_view directives = "debug") {
        // The callback owns a share of the list, so a line still being written when this object
        // goes has somewhere to land.
        set_log_output(LogFilter::parse(directives).value(), [kept = kept_](LogLevel, std::string line) {
            const std::scoped_lock lock(kept->mutex);
            kept->lines.push_back(std::move(line));
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { set_log_output({}, {}); }

    // The lines that contain `text`.
    std::vector<std::string> lines(std::string_view text = "") const {
        const std::scoped_lock lock(kept_->mutex);
        std::vector<std::string> found;
        for (const std::string& line : kept_->lines) {
            if (line.contains(text)) found.push_back(line);
        }
        // The result is a copy, so it stays valid while more lines arrive or after `clear`.
        return found;
    }

    bool has(std::string_view text) const { return !lines(text).empty(); }

    void clear() {
        const std::scoped_lock lock(kept_->mutex);
        kept_->lines.clear();
    }

private:
    struct Kept {
        std::mutex mutex;
        std::vector<std::string> lines;
    };

    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
};

}  // namespace trevale::test
