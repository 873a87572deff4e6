/*
 * Writes log records to session files from a thread of its own, so that the threads that log do
 * not wait for the disk. `init_logging` opens the first file, starts that thread and installs an
 * output that queues each record and also prints it to the console. Flushes, the order to stop and
 * requests for a new file travel through the same queue, and so keep their place among the
 * records. The returned guard must live as long as file logging is wanted, since destroying it
 * stops the writer.
 */
#include "app/session_log.hpp"

#include <algorithm>
#include <array>
#include <atomic>

#include <fmt/core.h>

#include "base/channel.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "base/process.hpp"
#include "base/snapshot_cell.hpp"

namespace trevale {
namespace {

constexpr std::string_view default_directives = "info,trevale_core=debug,trevale_win32=info";
constexpr std::size_t kept_logs = 30;
constexpr std::size_t queue_capacity = 8192;
constexpr Duration longest_flush = 2s;

// A record to write, a request to say when the queue has come this far, or the order to stop.
struct Entry {
    std::string record;
    bool starts_session = false;
    Sender<bool> reached;
    bool stop = false;
};

std::atomic<bool> new_session_requested{false};

SnapshotCell<Sender<Entry>>& log_queue() {
    // Never destroyed: threads may log while the process ends.
    static auto* const queue = new SnapshotCell<Sender<Entry>>;
    return *queue;
}

// The open file always stays, even when the clock has moved back and its name sorts among the oldest.
void prune_logs(const Path& folder, const std::string& open_name) {
    std::vector<std::string> others;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = path_text(entry->path().filename());
        if (name.starts_with("trevale-") && name.ends_with(".log") && name != open_name) {
            others.push_back(std::move(name));
        }
    }
    std::ranges::sort(others, std::greater{});
    // The open file takes one of the 30 places, so 29 others may stay: of 35, sorted in descending
    // order, indexes 0 to 28 are kept and 29 to 34 deleted.
    for (std::size_t i = kept_logs - 1; i < others.size(); ++i) {
        delete_file(folder / path_from_utf8(others[i]));
    }
}

void serve_queue(SessionLogWriter& writer, const Receiver<Entry>& queue) {
    while (const auto entry = queue.recv()) {
        // The new file is opened first, so that the record carrying the request lands in it. The
        // answer below comes only after the write.
        if (entry->starts_session) writer.open_session_log();
        if (!entry->record.empty()) writer.write(entry->record);
        entry->reached.try_send(true);
        if (entry->stop) return;
    }
}

// The request travels with the record, so that those queued before it stay in the old file.
void enqueue(std::string record) {
    const bool starts_session = new_session_requested.exchange(false);
    const auto sent =
        log_queue().load()->try_send({.record = std::move(record), .starts_session = starts_session});
    // A record that could not be queued takes its request with it, so the request is raised again
    // for the next one.
    if (!sent && starts_session) new_session_requested = true;
}

bool drain_queue(bool stop) {
    const Instant deadline = Clock::now() + longest_flush;
    const auto queue = log_queue().load();
    const auto ends = make_channel<bool>(1);
    // A full queue is tried again after a millisecond. Getting in and waiting for the answer share
    // the two seconds: 1.5 s spent on the first leaves 0.5 s for the second.
    for (; Clock::now() < deadline; sleep_for(1ms)) {
        const auto sent = queue->try_send({.reached = ends.sender, .stop = stop});
        if (sent) return ends.receiver.recv_until(deadline).has_value();
        if (sent.error() == SendError::Disconnected) break;
    }
    return false;
}

std::optional<LogGuard> start_file_output(const Path& logs_dir) {
    SessionLogWriter writer(logs_dir);
    if (!writer.open_session_log()) return std::nullopt;
    new_session_requested = false;  // this file is new enough
    auto ends = make_channel<Entry>(queue_capacity);
    auto thread = Thread::spawn("trevale-log",
                                [writer = std::move(writer), queue = std::move(ends.receiver)]() mutable {
                                    serve_queue(writer, queue);
                                });
    if (!thread) return std::nullopt;
    // Published only once the thread exists, so a failed start leaves no queue that nobody
    // empties.
    log_queue().store(std::move(ends.sender));
    return LogGuard(std::move(*thread));
}

LogFilter chosen_filter() {
    const auto filter = LogFilter::parse(environment_variable("TREVALE_LOG").value_or(""));
    return filter ? *filter : LogFilter::parse(default_directives).value();
}

std::string with_coloured_level(LogLevel level, std::string_view line) {
    constexpr std::array colour_by_level{0, 31, 33, 32, 34, 35};
    // For `12:00 INFO ready`, `start` is 6 and `end` is 10, so only `INFO` is wrapped in the
    // colour.
    const std::size_t start = line.find(' ') + 1;
    const std::size_t end = line.find(' ', start);
    return fmt::format("{}\x1b[{}m{}\x1b[0m{}", line.substr(0, start),
                       colour_by_level[std::to_underlying(level)], line.substr(start, end - start),
                       line.substr(end));
}

}  // namespace

IoResult<> SessionLogWriter::open_session_log() {
    // Closed first, so that a failure below leaves no file and the next `write` tries to open one
    // again.
    file_.reset();
    if (auto created = create_folders(folder_); !created) return created;

    const std::string stamp = local_timestamp();
    for (int number = 1;; ++number) {
        const std::string name = number == 1 ? fmt::format("trevale-{}.log", stamp)
                                             : fmt::format("trevale-{}_{:02}.log", stamp, number);
        // `CreateNew` refuses a name that exists, so a second session with the same stamp gets the
        // suffix `_02`. Any other error ends the loop, since a higher number would not cure it.
        auto file = File::open(folder_ / name, File::Mode::CreateNew);
        if (file) {
            file_ = std::move(*file);
            prune_logs(folder_, name);
            return {};
        }
        if (file.error().kind != IoError::Kind::AlreadyExists) return std::unexpected(file.error());
    }
}

IoResult<> SessionLogWriter::write(std::string_view record) {
    if (!file_) open_session_log();
    return file_ ? file_->write_all(record) : IoResult<>{};
}

LogGuard::~LogGuard() {
    // A thread that hangs on the disk must not keep the process alive.
    if (thread_.joinable() && !drain_queue(true)) thread_.detach();
}

std::optional<LogGuard> init_logging(const Path& logs_dir) {
    auto guard = start_file_output(logs_dir);
    const bool coloured = environment_variable("NO_COLOR").value_or("").empty();
    set_log_output(chosen_filter(), [coloured](LogLevel level, std::string line) {
        // Built before `line` is moved into the queue, which gets the text without colour codes.
        const std::string shown = coloured ? with_coloured_level(level, line) : line;
        enqueue(std::move(line));
        write_to_console(shown);
    });
    return guard;
}

void request_new_session_log() {
    new_session_requested = true;
}

bool flush_session_log() {
    return drain_queue(false);
}

}  // namespace trevale
