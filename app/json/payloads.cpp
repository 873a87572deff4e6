/*
 * Writes what the settings page receives as JSON text. A payload first becomes a Value tree,
 * guided by its Boost description or by a custom_value overload, and json_text then prints that
 * tree. The descriptions below serve types whose own headers are not where their JSON form is
 * settled, and the overloads serve types whose JSON differs from their members. The instantiations
 * at the end decide which payloads other files can use.
 */
#include "app/json/payloads.hpp"

#include <utility>

#include "app/engine/config_snapshot.hpp"
#include "app/engine/shell_callbacks.hpp"
#include "app/json/json_value.hpp"
#include "app/rotations/telemetry.hpp"
#include "core/store/record_writer.hpp"

namespace trevale {

// The configuration's writer is compiled in core.
extern template Value to_value(const Config&);

// Boost.Describe needs these in the namespace of the types they describe. A member added to one of
// the types reaches the page once it is named here too.
BOOST_DESCRIBE_STRUCT(ReadinessIssue, (), (summary, detail))
BOOST_DESCRIBE_STRUCT(ModeReadiness, (), (ready, issues))
BOOST_DESCRIBE_STRUCT(CapturedPoint, (), (point, client_size))
BOOST_DESCRIBE_STRUCT(WindowInfo, (), (id, title, executable_path, class_name, pid))

// The writer finds these by argument-dependent lookup, which does not enter an anonymous namespace.

static Value custom_value(WindowId id) {
    // The identifier is an enumeration, and the page gets its underlying number.
    return to_value(std::to_underlying(id));
}

// "short" cannot be the name of a member.
static Value custom_value(const Notice& notice) {
    // The keys are spelled out by hand, so a new field of Notice needs an entry here. Their order
    // is the order in the text.
    return Value(Value::Table{
        {"code", to_value(notice.code)},
        {"severity", to_value(notice.severity)},
        {"short", to_value(notice.short_text)},
        {"detail", to_value(notice.detail)},
        {"show_in_hud", to_value(notice.show_in_hud)},
        {"hotkey_slot", to_value(notice.hotkey_slot)},
        {"composite_id", to_value(notice.composite_id)},
    });
}

// The one absent value that is left out instead of being null.
static Value custom_value(const CalibrationResult& result) {
    Value::Table table{{"ok", to_value(result.ok)}, {"message", to_value(result.message)}};
    // Without a point the text has two keys, as in {"ok":false,"message":"..."}.
    if (result.captured_point) table.push_back({"captured_point", to_value(*result.captured_point)});
    return Value(std::move(table));
}

// Defined here and not in the header, so a caller elsewhere links against one of the
// instantiations below.
template <class Payload>
std::string to_json(const Payload& payload) {
    return json_text(to_value(payload));
}

// A new payload type needs its own line here, or its callers fail to link. The type must be
// complete at this point, which is why the headers of the types that payloads.hpp merely declares
// are included above.
template std::string to_json(const bool&);
template std::string to_json(const std::string&);
template std::string to_json(const std::optional<std::string>&);
template std::string to_json(const std::vector<std::string>&);
template std::string to_json(const std::vector<WindowInfo>&);
template std::string to_json(const Config&);
template std::string to_json(const ConfigSnapshot&);
template std::string to_json(const ConfigEvaluation&);
// An empty optional as the whole payload is written as the text null.
template std::string to_json(const std::optional<ImportedConfig>&);
template std::string to_json(const AppInfo&);
template std::string to_json(const RuntimeStatus&);
template std::string to_json(const RotationTelemetry&);
template std::string to_json(const LiveGamepadState&);
template std::string to_json(const CalibrationResult&);
template std::string to_json(const UpdatePendingPayload&);
template std::string to_json(const std::optional<UpdatePendingPayload>&);
template std::string to_json(const UpdateCheckResult&);

}  // namespace trevale
