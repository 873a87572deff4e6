/*
 * Logs the cooldown model's view of each cast and call, and the plan of a lap, as structured
 * entries told apart by their "event" field. The traced functions wrap the engine's recording
 * methods: each resolves the cooldown slot, logs the snapshot and then passes the key on to the
 * engine. Callers should go through them, since a direct call to the engine leaves no entry. Teams
 * are counted from 0 in the code and from 1 in the log.
 */
#include "app/rotations/diagnostics.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "base/text.hpp"

namespace trevale {
namespace {

using tempo::Role15;
using tempo::RotationEngine;

constexpr Logger logger{"trevale_app_lib::rotations::diagnostics"};

// Indexed by the numeric value of Role222, so the order must follow that enumeration.
constexpr std::array role_names_222{"tank", "secondary"};
// Indexed by the numeric value of Role15, under the same condition.
constexpr std::array role_names_15{"opener", "middle_part1", "middle_part2", "finisher", "guest"};
// Indexed by the numeric value of a Position. The middle position is logged under MiddlePart1, so
// a call there never appears as "middle_part2".
constexpr std::array role_at_position{Role15::Opener, Role15::MiddlePart1, Role15::Finisher};

std::int64_t whole(double ms) {
    return tempo::rounded<std::int64_t>(ms);
}

// Joins the rounded times with commas and no spaces: 1200.4 and 800 become "1200,800".
std::string list_text(std::span<const double> times) {
    std::vector<std::string> texts;
    for (const double ms : times) texts.push_back(std::to_string(whole(ms)));
    return join(texts, ",");
}

// Must run before the engine records the cast, because the snapshot is meant to show the cooldown
// that the key met. Recording first would log the state the cast itself left behind.
void log_cast(const RotationEngine& engine, std::size_t team, std::string_view role, std::size_t slot,
              std::uint64_t at_ms) {
    const auto cooldown = engine.cooldown_snapshot(slot, at_ms);
    // cd_pending compares the unrounded time, so a safe_in_ms of 0.4 is logged as 0 together with
    // cd_pending true.
    logger.info("cast registrado", {{"event", "CD_CAST"},
                                    {"mode", rotation_name(engine.kind())},
                                    {"team", team + 1},
                                    {"role", role},
                                    {"at_ms", at_ms},
                                    {"remaining_ms", whole(cooldown.remaining_ms)},
                                    {"safe_in_ms", whole(cooldown.safe_in_ms)},
                                    {"ball_fraction_ms", whole(cooldown.ball_fraction_ms)},
                                    {"cd_pending", cooldown.safe_in_ms > 0}});
}

// The counterpart of log_cast for a call, with the same need to run before the engine is told. It
// leaves out safe_in_ms and cd_pending.
void log_call(const RotationEngine& engine, std::size_t team, std::string_view role, std::size_t slot,
              std::uint64_t at_ms) {
    const auto cooldown = engine.cooldown_snapshot(slot, at_ms);
    logger.info("Pokémon chamado", {{"event", "CD_CALL"},
                                    {"mode", rotation_name(engine.kind())},
                                    {"team", team + 1},
                                    {"role", role},
                                    {"at_ms", at_ms},
                                    {"remaining_ms", whole(cooldown.remaining_ms)},
                                    {"ball_fraction_ms", whole(cooldown.ball_fraction_ms)}});
}

}  // namespace

// Any kind other than Rotation15 reads as "2-2-2". The telemetry shows this same text as its mode.
std::string_view rotation_name(tempo::RotationKind kind) {
    return kind == tempo::RotationKind::Rotation15 ? "1,5" : "2-2-2";
}

std::string_view debug_text(tempo::RotationKind kind) {
    return kind == tempo::RotationKind::Rotation15 ? "Rotation15" : "Rotation222";
}

void traced_cast_222(RotationEngine& engine, std::size_t pair, tempo::Role222 role, std::uint64_t at_ms) {
    log_cast(engine, pair, role_names_222[static_cast<std::size_t>(role)], cooldown_slot_222(pair, role),
             at_ms);
    // The same at_ms goes to the log and the engine, so the entry can be matched with what the
    // model recorded.
    engine.record_cast_222(pair, role, at_ms);
}

void traced_cast_15(RotationEngine& engine, std::size_t trio, Role15 role, std::uint64_t at_ms) {
    log_cast(engine, trio, role_names_15[static_cast<std::size_t>(role)], cooldown_slot_15(trio, role),
             at_ms);
    engine.record_cast_15(trio, role, at_ms);
}

void traced_called_15(RotationEngine& engine, std::size_t trio, tempo::Position position,
                      std::uint64_t at_ms) {
    // The engine takes the position, but the log and the cooldown slot need a role: index 2, for
    // example, gives the finisher.
    const Role15 role = role_at_position[static_cast<std::size_t>(position)];
    log_call(engine, trio, role_names_15[static_cast<std::size_t>(role)], cooldown_slot_15(trio, role),
             at_ms);
    engine.note_called_15(trio, position, at_ms);
}

void traced_guest_called(RotationEngine& engine, std::size_t trio, std::uint64_t at_ms) {
    // The label differs from the "guest" of a cast, so the two can be told apart in the log,
    // though both read the same cooldown slot.
    log_call(engine, trio, "guest_owner", cooldown_slot_15(trio, Role15::Guest), at_ms);
    engine.note_guest_called(trio, at_ms);
}

// A plan is fetched as a pointer that is null when the engine has none of that sort, so with
// neither plan nothing is logged. Both entries share the event name CD_PLAN; the mode tells a
// reader which fields to expect.
void log_lap_plan(const RotationEngine& engine) {
    if (const auto* plan = engine.plan_222()) {
        logger.info("plano da volta", {{"event", "CD_PLAN"},
                                       {"mode", rotation_name(engine.kind())},
                                       {"lap_ms", whole(plan->lap_ms)},
                                       {"windows_ms", list_text(plan->windows_ms)},
                                       {"lures_ms", list_text(plan->lures_ms)},
                                       {"tank_out_ms", list_text(plan->tank_out_ms)},
                                       {"secondary_out_ms", list_text(plan->secondary_out_ms)},
                                       {"preparation_ms", plan->preparation_ms},
                                       {"discrete", plan->discrete},
                                       {"fast_switch", engine.fast_switch_active()}});
    }
    if (const auto* plan = engine.plan_15()) {
        logger.info("plano da volta", {{"event", "CD_PLAN"},
                                       {"mode", rotation_name(engine.kind())},
                                       {"lap_ms", whole(plan->lap_ms)},
                                       {"lures_ms", list_text(plan->lures_ms)},
                                       {"out_ms", list_text(plan->out_ms)},
                                       {"preparation_ms", plan->preparation_ms}});
    }
}

}  // namespace trevale
