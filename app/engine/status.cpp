/*
 * Turns the engine's shared state and a reading of the tracked window into notices and into the
 * state the heads-up display draws. Nothing is kept between calls: the sources are read afresh, so
 * two calls may describe different moments. build_hud_state passes its own target on to
 * collect_notices, so the display and its notice line speak of the same window reading.
 * current_notices is for callers without such a reading and takes one from the tracker.
 */
#include "app/engine/status.hpp"

#include "base/text.hpp"

namespace trevale {
namespace {

// The text of a hint travels inside the unavailable button, and any kind other than rows or a hint
// hides the button.
HudExpandButton expand_button(const HudDetail& detail, bool expanded) {
    if (detail.kind == HudDetail::Kind::Rows) return hud_expand::Toggle{expanded};
    if (detail.kind == HudDetail::Kind::Hint) return hud_expand::Unavailable{detail.text};
    return hud_expand::Hidden{};
}

// The status is fetched once and tested in place, so the code comes from the very reading that was
// found present.
std::optional<ActionError> last_action_error(const SequencerShared& sequencer) {
    if (const auto status = sequencer.transient_status()) return status->code;
    return std::nullopt;
}

}  // namespace

// A missing window must be ruled out first, or it would fall through and be reported as
// Background.
TargetStatus target_status(const TargetSnapshot& target) {
    if (target.focus.is_missing()) return TargetStatus::Missing;
    return target.focus.is_focused() ? TargetStatus::Focused : TargetStatus::Background;
}

std::optional<ClientSize> target_client_size(const TargetSnapshot& target) {
    if (!target.client_rect) return std::nullopt;
    return ClientSize{target.client_rect->width, target.client_rect->height};
}

std::vector<Notice> collect_notices(const StatusSources& sources, const Config& config,
                                    const TargetSnapshot& target) {
    // Loaded once, so that the plan failure and the interruption come from the same publication.
    // The pointer is used without a check, so the engine must hold visuals before this runs.
    const auto visuals = sources.engine.visuals.load();
    const NoticeContext context{
        .target_status = target_status(target),
        .startup_warning = *sources.engine.startup_warning.load(),
        .plan_failure = visuals->plan_fallback_reason,
        .client_size = target_client_size(target),
        .controller_enabled = sources.engine.controller_enabled,
        .controller_connected = sources.engine.controller_connected,
        .lure_active = sources.sequencer.lure_active,
        .portable_file_ignored = sources.portable,
        .not_elevated = sources.running_without_admin,
        .rotation_interrupted = visuals->rotation_interrupted,
    };
    return build_notices(config, context);
}

std::vector<Notice> current_notices(const StatusSources& sources, const Config& config) {
    return collect_notices(sources, config, sources.tracker.focus_status());
}

HudState build_hud_state(const Config& config, const TargetSnapshot& target, const StatusSources& sources) {
    const auto visuals = sources.engine.visuals.load();
    // A title of nothing but spaces counts as empty and gives way to simple_combo_title; any other
    // is shown untrimmed.
    return {
        .focus = target.focus,
        .title = trim(visuals->title).empty() ? std::string(simple_combo_title) : visuals->title,
        .status = visuals->status,
        .badge = visuals->badge,
        .hint = visuals->next_line,
        .lines = visuals->lines,
        .details = visuals->rows,
        .notice =
            hud_notice_line(last_action_error(sources.sequencer), collect_notices(sources, config, target)),
        .expand = expand_button(visuals->detail, config.general.hud_expanded),
        .panel_pos = config.general.panel_pos,
        .client_rect = target.client_rect,
        .controller_enabled = sources.engine.controller_enabled,
        .controller_connected = sources.engine.controller_connected,
        .nightly = config.updates.channel == UpdateChannel::Nightly,
        .lure_active = visuals->lure_active,
        .tone = visuals->badge_class,
    };
}

}  // namespace trevale
