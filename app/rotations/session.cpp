/*
 * Builds the rotation session from the configuration and decides when a configuration change has
 * to replace it. The decision compares a key that holds only what affects timing: an equal key
 * keeps the running engine with its cooldowns, and a different one starts a new session. When the
 * planner rejects a rotation, the session runs on an engine without a timer and keeps the reason.
 */
#include "app/rotations/session.hpp"

#include <utility>

#include "app/rotations/diagnostics.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "tempo/from_config.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::rotations::runner::sync"};

// Null covers both another mode and a missing profile; for the caller either means that this
// rotation is not played.
const TeamProfile222* played_222(const Config& config) {
    const bool active = config.general.active_mode == MacroMode::Rotation222;
    return active ? config.rotations.find_active_profile_222() : nullptr;
}

const TeamProfile15* played_15(const Config& config) {
    const bool active = config.general.active_mode == MacroMode::Rotation15;
    return active ? config.rotations.find_active_profile_15() : nullptr;
}

tempo::PhysicalParams params_of(const Config& config) {
    return tempo::physical_params(config.rotations, config.general.active_mode, config.fine_tuning,
                                  config.utility_keys);
}

RotationSession build_session(const RotationSyncKey& key, const tempo::RotationSpec& spec,
                              const Config& config, std::uint64_t now) {
    const std::string profile = active_profile_name(config);
    auto engine = tempo::RotationEngine::create(spec, params_of(config), now);
    if (!engine) {
        const std::string reason = to_string(engine.error());
        logger.warn("falha ao planejar rotação; usando motor de segurança sem timer",
                    {{"event", "PLAN_FALLBACK"}, {"profile", profile}, {"reason", reason}});
        // The reason stored here is what marks the session as a fallback; the normal return below
        // leaves it empty.
        return {key, tempo::RotationEngine::fallback(spec, params_of(config), now), reason};
    }
    logger.info("RotationEngine inicializado com sucesso",
                {{"mode", debug_text(engine->kind())},
                 {"profile", profile},
                 {"plan_lap_ms", tempo::rounded(engine->plan_lap_ms())}});
    // Has to come before the return, which moves the engine away.
    log_lap_plan(*engine);
    return {key, std::move(*engine)};
}

}  // namespace

RotationSyncKey RotationSyncKey::from_config(const Config& config) {
    RotationSyncKey key{
        .params = params_of(config),
        .adaptive_rhythm_enabled = config.rotations.adaptive_rhythm_enabled,
        .active_profile_222 = config.rotations.active_profile_222,
        .active_profile_15 = config.rotations.active_profile_15,
    };
    // Were it part of the key, changing only this threshold would throw away a running rotation.
    // The key holds 0 for every value, so the keys stay equal and sync_session passes the new
    // threshold straight to the engine.
    key.params.blue_alert_threshold_ms = 0;  // only colours the indicator
    if (const auto* team = played_222(config)) {
        key.spec = tempo::rotation222_spec_from_profile(*team);
        // Changed only in the key; the engine is built from the full parameters.
        key.params.entered_support_ms = 0;  // no Pokémon of a pair gets these keys
    } else if (const auto* trios = played_15(config)) {
        key.spec = tempo::rotation15_spec_from_profile(*trios);
    }
    return key;
}

// The plan and the key stay, since the configuration has not changed. Clearing the target lets the
// next action tie the session to whichever window it is played in.
void RotationSession::restart(std::uint64_t now) {
    engine.restart(now);
    last_switch_ms.reset();
    armed_guard.reset();
    target.reset();
    interrupted = false;
}

// The two are cleared together, because a guard left behind would make tick treat the session as
// still armed.
void RotationSession::disarm() {
    engine.disarm();
    armed_guard.reset();
}

void sync_session(std::optional<RotationSession>& session, const Config& config, std::uint64_t now) {
    const auto key = RotationSyncKey::from_config(config);
    if (!key.spec) {
        session.reset();
    } else if (session && session->sync_key == key) {
        session->engine.set_blue_alert_threshold_ms(config.rotations.indicator.blue_alert_threshold_ms);
    } else {
        // The new session also drops the armed request, the target, the last switch time and an
        // interruption, so a change of timing can end an interrupted state without a resync.
        session = build_session(key, *key.spec, config, now);
    }
}

std::string active_profile_name(const Config& config) {
    if (const auto* team = played_222(config)) return std::string(trim(team->name));
    if (const auto* team = played_15(config)) return std::string(trim(team->name));
    return {};
}

}  // namespace trevale
