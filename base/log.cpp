#include "base/log.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "base/snapshot_cell.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

constexpr std::array<std::string_view, 6> level_names{"OFF", "ERROR", "WARN", "INFO", "DEBUG", "TRACE"};

struct LogOutput {
    LogFilter filter;
    LogSink sink;
};

SnapshotCell<LogOutput>& log_output() {
    // Never destroyed: threads may log while the process ends.
    static auto* const output = new SnapshotCell<LogOutput>;
    return *output;
}

std::optional<LogLevel> parse_level(std::string_view name) {
    for (std::size_t level = 0; level < level_names.size(); ++level) {
        if (equals_ignore_ascii_case(name, level_names[level])) return static_cast<LogLevel>(level);
    }
    return std::nullopt;
}

bool is_target_name(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyz0123456789_:-";
    return !name.empty() && ascii_lower(name).find_first_not_of(allowed) == std::string::npos;
}

std::string utc_time() {
    using namespace std::chrono;
    const auto now = floor<microseconds>(system_clock::now());
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count());
}

// Window titles and file contents reach the log; they must not be able to start a line of their own.
void append_on_one_line(std::string& line, std::string_view text, bool quoted) {
    if (quoted) line += '"';
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            line += fmt::format("\\x{:02x}", int{c});
        } else {
            if (quoted && c == '"') line += '\\';
            line += c;
        }
    }
    if (quoted) line += '"';
}

}  // namespace

std::string number_text(double value) {
    return fmt::format("{}", value);
}

std::optional<LogFilter> LogFilter::parse(std::string_view directives) {
    LogFilter filter;
    while (!directives.empty()) {
        const std::size_t comma = std::min(directives.find(','), directives.size());
        const std::string_view directive = trim(directives.substr(0, comma));
        directives.remove_prefix(std::min(comma + 1, directives.size()));
        if (directive.empty()) continue;

        if (const auto level = parse_level(directive)) {
            filter.directives_.push_back({"", *level});
            continue;
        }
        const std::size_t equals = directive.find('=');
        const std::string_view target = directive.substr(0, equals);
        const auto level =
            equals == std::string_view::npos ? LogLevel::Trace : parse_level(directive.substr(equals + 1));
        if (!level || !is_target_name(target)) return std::nullopt;
        filter.directives_.push_back({std::string(target), *level});
    }
    if (filter.directives_.empty()) return std::nullopt;
    return filter;
}

LogLevel LogFilter::level_for(std::string_view target) const {
    const Directive* best = nullptr;
    for (const Directive& directive : directives_) {
        const bool closer = best == nullptr || directive.prefix.size() >= best->prefix.size();
        if (closer && target.starts_with(directive.prefix)) best = &directive;
    }
    return best != nullptr ? best->level : LogLevel::Off;
}

void Logger::write(LogLevel level, std::string_view message, std::span<const LogField> fields) const {
    const auto output = log_output().load();
    if (level > output->filter.level_for(target)) return;

    std::string line = fmt::format("{} {} {}: ", utc_time(), level_names[std::to_underlying(level)], target);
    append_on_one_line(line, message, false);
    for (const LogField& field : fields) {
        const std::string text = field.text();
        line.append(" ").append(field.name()).append("=");
        append_on_one_line(line, text, text.empty() || text.find_first_of(" \"") != std::string::npos);
    }
    line += '\n';
    output->sink(level, std::move(line));
}

void set_log_output(LogFilter filter, LogSink sink) {
    log_output().store(LogOutput{std::move(filter), std::move(sink)});
}

}  // namespace trevale
