/*
 * Shows the state of a rotation in three places: the visuals published for the heads-up display,
 * the telemetry in the shared state, and the circular indicator over the game. update picks one of
 * three views, idle, interrupted or running, and each of them settles the telemetry and the
 * indicator, so nothing is left over from the view before. Finished laps arrive separately through
 * report_lap and are kept in laps_, from which later updates take the recent laps and the last
 * lap. The indicator may be absent, and the rest works without it.
 */
#include "app/rotations/display.hpp"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "app/rotations/diagnostics.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

using tempo::rounded;

constexpr Logger runner_logger{"trevale_app_lib::rotations::runner"};
constexpr Logger logger{"trevale_app_lib::rotations::visuals"};

// With 15 laps kept, the sixteenth pushes out the oldest.
constexpr std::size_t laps_kept = 15;

// Indexed by the numeric value of the colour, so the names must follow the order of
// IndicatorColor, and a fifth colour would need a fifth name.
std::string color_name(tempo::IndicatorColor color) {
    constexpr std::array names{"green", "blue", "yellow", "violet"};
    return names[static_cast<std::size_t>(color)];
}

// These two phases have fixed labels whatever the rotation; the others depend on its kind.
std::string_view phase_label(const RunningView& view) {
    if (view.phase == tempo::EnginePhase::FirstCombo) return "1º Combo";
    if (view.phase == tempo::EnginePhase::TeamSwitch) return "Trocar Time";
    return combo_label(view.kind, view.phase);
}

// Times become whole milliseconds and the efficiency keeps one decimal: 97.26 is scaled to 972.6,
// rounded to 973 and stored as 97.3. The difference goes through a signed type, so a negative one
// survives.
LapTelemetry lap_telemetry(const tempo::LapSummary& lap) {
    return {
        .lap_number = lap.lap_number,
        .mode = std::string(rotation_name(lap.kind)),
        .real_ms = lap.real_ms,
        .plan_ms = rounded(lap.plan_ms),
        .delta_ms = rounded<std::int64_t>(lap.delta_ms),
        .efficiency_pct = std::round(lap.efficiency_pct * 10) / 10,
        .ms_per_lure = rounded(lap.ms_per_lure),
        .avg_lap_ms = rounded(lap.avg_lap_ms),
        .adaptive_ref_ms = rounded(lap.adaptive_ref_ms),
        .accepted_by_adaptive = lap.accepted,
    };
}

}  // namespace

// A failed start is logged and leaves indicator_ empty, which the methods that use it check. The
// rotation goes on without the circle.
RotationDisplay::RotationDisplay(const SequencerContext& context) : context_(context) {
    if (auto indicator = IndicatorHandle::spawn(IndicatorState::hidden(), context.indicator_moves)) {
        indicator_ = std::move(*indicator);
    } else {
        runner_logger.warn("falha ao inicializar Indicador Circular nativo", {{"err", indicator.error()}});
    }
}

void RotationDisplay::report_lap(const tempo::LapSummary& lap) {
    LapTelemetry entry = lap_telemetry(lap);
    // Logged before the entry is moved into the list. The efficiency is formatted from the lap's
    // own value, not from the one already rounded for the telemetry.
    logger.info("volta concluída", {{"event", "LAP_SUMMARY"},
                                    {"lap", entry.lap_number},
                                    {"mode", entry.mode},
                                    {"real_ms", entry.real_ms},
                                    {"plan_ms", entry.plan_ms},
                                    {"eff_pct", format_efficiency(lap.efficiency_pct)},
                                    {"adaptive_ref_ms", entry.adaptive_ref_ms},
                                    {"accepted", entry.accepted_by_adaptive}});
    // The newest lap goes to the front, where running_view looks for the last one, so the oldest
    // is at the back and is the one dropped.
    laps_.insert(laps_.begin(), std::move(entry));
    if (laps_.size() > laps_kept) laps_.pop_back();
}

// The session is tested first, since the other branches dereference it. An interrupted session
// still exists, so it must be told apart before the running view is chosen.
void RotationDisplay::update(const Config& config, const std::optional<RotationSession>& session) {
    // The mode may have just changed under an action that has yet to notice.
    if (!session || config.general.active_mode == MacroMode::SimpleCombo) {
        show_idle(config);
    } else if (session->interrupted) {
        show_interrupted(config, *session);
    } else {
        show_running(config, *session);
    }
}

void RotationDisplay::show_idle(const Config& config) {
    // The simple combo has visuals of its own; publishing others in between would make the display flicker.
    const MacroMode mode = config.general.active_mode;
    // Visuals are published here just for a rotation mode that is not ready to run. In the other
    // cases the ones already published stay.
    if (mode != MacroMode::SimpleCombo &&
        !config.active_mode_readiness(context_.engine.controller_enabled).ready) {
        context_.engine.publish_sequencer_visuals(config_missing_visuals(mode, base_visuals(config)));
    }
    // Replaces the telemetry of the last rotation with defaults. The laps in laps_ are kept and
    // appear again with the next session.
    context_.shared.telemetry.store(RotationTelemetry{});
    set_indicator(IndicatorState::hidden());
}

void RotationDisplay::show_interrupted(const Config& config, const RotationSession& session) {
    context_.engine.publish_sequencer_visuals(
        interrupted_visuals(config, context_.engine.controller_enabled, base_visuals(config)));

    // The base marks the telemetry as active, so an interrupted rotation still carries its mode,
    // team and recent laps, while the timing fields stay at their defaults.
    RotationTelemetry telemetry = base_telemetry(config, session.engine);
    telemetry.phase_label = "Reinicie a rotação";
    telemetry.indicator_color = color_name(tempo::IndicatorColor::Waiting);
    context_.shared.telemetry.store(std::move(telemetry));
    set_indicator(IndicatorState::hidden());
}

void RotationDisplay::show_running(const Config& config, const RotationSession& session) {
    // The display, the telemetry and the indicator all draw on this one view, so they agree on the
    // colour and the time left.
    const RunningView view = running_view(config, session);
    HudVisuals visuals = running_visuals(config, view, base_visuals(config));
    // The view merely says that a fallback is in use; the reason itself is added here, before the
    // visuals are moved away. collect_notices later reads it from the published visuals.
    visuals.plan_fallback_reason = session.plan_fallback_reason;
    context_.engine.publish_sequencer_visuals(std::move(visuals));

    const tempo::RotationEngine& engine = session.engine;
    RotationTelemetry telemetry = base_telemetry(config, engine);
    telemetry.phase_label = phase_label(view);
    telemetry.armed = view.armed;
    // A remaining time too large for the signed type is held at its maximum instead of wrapping to
    // a negative number.
    telemetry.remaining_ms = saturating_cast<std::int64_t>(view.remaining_ms);
    telemetry.plan_lap_ms = rounded(engine.plan_lap_ms());
    telemetry.adaptive_ref_ms = rounded(engine.adaptive().reference_lap_ms());
    telemetry.adaptive_samples = engine.adaptive().accepted_count();
    telemetry.indicator_color = color_name(view.color);
    context_.shared.telemetry.store(std::move(telemetry));
    set_indicator(indicator_over_game(config, view.color));
}

HudVisuals RotationDisplay::base_visuals(const Config& config) const {
    return {.title = rotation_title(config.general.active_mode, active_profile_name(config)),
            .lure_active = context_.shared.lure_active};
}

// The fields that the interrupted and running views share. The team is counted from 1, and the
// laps are copied, so the stored telemetry does not change when laps_ does.
RotationTelemetry RotationDisplay::base_telemetry(const Config& config,
                                                  const tempo::RotationEngine& engine) const {
    return {
        .active = true,
        .mode = std::string(rotation_name(engine.kind())),
        .profile_name = active_profile_name(config),
        .team_number = engine.team() + 1,
        .recent_laps = laps_,
    };
}

RunningView RotationDisplay::running_view(const Config& config, const RotationSession& session) const {
    const tempo::RotationEngine& engine = session.engine;
    // One reading of the clock serves the remaining time, the colour and the blocker, which could
    // otherwise contradict each other at the edge of a phase.
    const std::uint64_t now = context_.shared.now_ms();
    // The remaining time is rounded up, so 0.2 ms still counts as 1 and zero means that the wait
    // is over.
    RunningView view{
        .kind = engine.kind(),
        .phase = engine.phase(),
        .team = engine.team(),
        .next_team = engine.next_team(),
        .remaining_ms = tempo::rounded_up(engine.phase_remaining_ms(now)),
        .color = engine.indicator_color(now),
        .armed = engine.armed(),
        .safety_engine = session.plan_fallback_reason.has_value(),
        .controller_enabled = context_.engine.controller_enabled,
    };
    // A blocker explains a wait, so it is asked for only while time remains and the timer is
    // enabled.
    if (view.remaining_ms > 0 && config.rotations.timer_enabled) view.blocker = engine.blocker(now);
    if (!laps_.empty()) view.last_lap = laps_.front();
    return view;
}

IndicatorState RotationDisplay::indicator_over_game(const Config& config, tempo::IndicatorColor color) const {
    const TargetSnapshot game = context_.tracker.focus_status();
    // The rectangle is tested here because it is dereferenced below. With the indicator turned
    // off, or the game missing or without a rectangle, the circle is hidden.
    if (!config.rotations.indicator_active() || game.focus.is_missing() || !game.client_rect) {
        return IndicatorState::hidden();
    }
    const IndicatorConfig& indicator = config.rotations.indicator;
    // The offsets and the size come from the configuration and are applied to the game's current
    // rectangle, so each update places the circle anew where the game now is.
    return IndicatorState::visible_at(*game.client_rect, indicator.offset_x, indicator.offset_y,
                                      indicator.size_px, tempo::indicator_rgb(color), indicator.locked,
                                      game.focus);
}

void RotationDisplay::set_indicator(const IndicatorState& state) {
    // A window that cannot be woken only misses a repaint, which is no reason to disturb the rotation.
    if (indicator_) std::ignore = indicator_->update(state);
}

// Does nothing when the indicator could not be started, and ignores a failure as set_indicator
// does.
void RotationDisplay::undo_indicator_drag() {
    if (indicator_) std::ignore = indicator_->undo_drag();
}

}  // namespace trevale
