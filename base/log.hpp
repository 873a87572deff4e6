#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.hpp"

namespace trevale {

enum class LogLevel { Off, Error, Warn, Info, Debug, Trace };

std::string number_text(double value);

// The text of a field: a string, flag, number or path, an optional one, or whatever has a `to_string`.
template <class T>
std::string log_text(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return number_text(value);
    } else if constexpr (std::same_as<T, Path>) {
        return path_text(value);
    } else if constexpr (requires {
                             value == std::nullopt;
                             value.has_value();
                         }) {
        return value ? log_text(*value) : "none";
    } else {
        return std::string(to_string(value));
    }
}

// Only points at its value, which is turned into text when the record is written. So a field must not
// outlive the statement that made it from a temporary.
class LogField {
public:
    template <class T>
    LogField(std::string_view name, const T& value)
        : name_(name),
          value_(&value),
          text_([](const void* erased) { return log_text(*static_cast<const T*>(erased)); }) {}

    std::string_view name() const { return name_; }
    std::string text() const { return text_(value_); }

private:
    std::string_view name_;
    const void* value_;
    std::string (*text_)(const void*);
};

using LogFields = std::initializer_list<LogField>;

// One per source file: `constexpr Logger logger{"trevale_win32::hooks"};`.
struct Logger {
    std::string_view target;

    void write(LogLevel level, std::string_view message, std::span<const LogField> fields) const;

    void error(std::string_view message, LogFields fields = {}) const {
        write(LogLevel::Error, message, fields);
    }
    void warn(std::string_view message, LogFields fields = {}) const {
        write(LogLevel::Warn, message, fields);
    }
    void info(std::string_view message, LogFields fields = {}) const {
        write(LogLevel::Info, message, fields);
    }
    void debug(std::string_view message, LogFields fields = {}) const {
        write(LogLevel::Debug, message, fields);
    }
    void trace(std::string_view message, LogFields fields = {}) const {
        write(LogLevel::Trace, message, fields);
    }
};

// Directives such as "info,trevale_core=debug". The longest one that starts a target decides.
class LogFilter {
public:
    static std::optional<LogFilter> parse(std::string_view directives);

    LogLevel level_for(std::string_view target) const;

private:
    struct Directive {
        std::string prefix;
        LogLevel level;
    };

    std::vector<Directive> directives_;
};

// Gets each record as a whole line, on the thread that logged it.
using LogSink = std::function<void(LogLevel level, std::string line)>;

// Until this is called, records go nowhere.
void set_log_output(LogFilter filter, LogSink sink);

}  // namespace trevale
