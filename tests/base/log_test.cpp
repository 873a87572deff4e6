/*
 * Checks the text of a log record, the level below which nothing is formatted, and how a filter
 * picks the level for a target. LogCapture collects the lines while it is in scope, and its
 * argument sets the level.
 */
#include "base/log.hpp"

#include <gtest/gtest.h>

#include "tests/support/portable/log_capture.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_core::store"};

struct Counted {
    int* calls;
};

// Found by the logger through the argument's type. It counts through a pointer, so copies of the
// value still add to the same counter.
std::string to_string(Counted counted) {
    return std::to_string(++*counted.calls);
}

TEST(Log, WritesEachRecordOnOneLine) {
    const test::LogCapture log;
    logger.warn("arquivo\nignorado", {{"event", "BAD"},
                                      {"n", 3},
                                      {"ms", 1.5},
                                      {"ok", false},
                                      {"title", std::string("a \"b\"\r\n")},
                                      {"slot", std::optional<int>()},
                                      {"path", path_from_utf8("ação")}});

    const std::string line = log.lines().at(0);
    // Cuts off the time in front, which differs on each run. Only the title needs quotes, for its
    // spaces and escapes, and the line break in the message is escaped to keep the record on one
    // line.
    EXPECT_EQ(
        line.substr(line.find("Z ")),
        R"(Z WARN trevale_core::store: arquivo\nignorado event=BAD n=3 ms=1.5 ok=false title="a \"b\"\x0d\n" slot=none path=ação)"
        "\n");
}

TEST(Log, FormatsNothingAtADisabledLevel) {
    const test::LogCapture log("info");
    int calls = 0;
    logger.debug("oculto", {{"value", Counted{&calls}}});
    EXPECT_EQ(calls, 0);
    logger.info("visível", {{"value", Counted{&calls}}});
    EXPECT_EQ(calls, 1);
}

// "app::tray" matches two directives and the longer one wins. A bare level is the default for
// other targets, and a bare target such as "hooks" gets everything.
TEST(LogFilter, FollowsTheLongestMatchingDirective) {
    const auto filter = LogFilter::parse("app::tray=off, WARN,app=debug,hooks").value();
    EXPECT_EQ(filter.level_for("app::tray"), LogLevel::Off);
    EXPECT_EQ(filter.level_for("app::engine"), LogLevel::Debug);
    EXPECT_EQ(filter.level_for("hooks"), LogLevel::Trace);
    EXPECT_EQ(filter.level_for("other"), LogLevel::Warn);
    for (const char* bad : {"", ",", "app=loud", "=info", "a b"}) EXPECT_FALSE(LogFilter::parse(bad)) << bad;
}

}  // namespace
}  // namespace trevale
