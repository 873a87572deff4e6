/*
 * Compares the text that to_json writes for several payloads with literal JSON, so a renamed,
 * reordered or dropped field in the compared parts fails here.
 */
#include "app/json/payloads.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "app/engine/shell_callbacks.hpp"
#include "app/rotations/telemetry.hpp"

namespace trevale {
namespace {

TEST(Payloads, AbsentValuesAreNullExceptACalibrationsPoint) {
    const Notice notice{
        .code = NoticeCode::CompositeMissingKey, .short_text = "a", .detail = "b", .composite_id = 7};
    EXPECT_TRUE(
        to_json(ConfigEvaluation{.notices = {notice}})
            .ends_with(R"("notices":[{"code":"composite_missing_key","severity":"warning","short":"a",)"
                       R"("detail":"b","show_in_hud":true,"hotkey_slot":null,"composite_id":7}]})"));
    EXPECT_EQ(to_json(UpdateCheckResult{.current_version = "1.0.0", .channel = "stable"}),
              R"({"available":false,"current_version":"1.0.0","latest_version":null,"notes":null,)"
              R"("channel":"stable","detail":null})");
    EXPECT_EQ(to_json(CalibrationResult{.message = "m"}), R"({"ok":false,"message":"m"})");
}

TEST(Payloads, NumbersKeepTheirSignWidthAndFraction) {
    const auto text = to_json(RotationTelemetry{
        .remaining_ms = -5,
        .recent_laps = {{.efficiency_pct = 100},
                        {.efficiency_pct = 97.3},
                        {.efficiency_pct = std::numeric_limits<double>::infinity()}},
    });
    // JSON has no infinity, so that efficiency turns into null, while a whole double keeps its .0.
    // The trailing commas stop 100.0 from matching a longer number.
    for (const auto* piece : {R"("remaining_ms":-5,)", R"(pct":100.0,)", R"(pct":97.3,)", R"(pct":null,)"}) {
        EXPECT_TRUE(text.contains(piece)) << piece;
    }
    // The largest id exceeds a signed 64-bit integer and would come out negative through one. The
    // raw string expects the newline as an escape and the ç as it is.
    EXPECT_EQ(to_json(std::vector<WindowInfo>{{.title = "ç\n", .id = WindowId{UINT64_MAX}, .pid = 4}}),
              R"([{"id":18446744073709551615,"title":"ç\n","executable_path":"","class_name":"","pid":4}])");
}

}  // namespace
}  // namespace trevale
