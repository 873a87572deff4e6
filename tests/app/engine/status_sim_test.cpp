/*
 * Checks how published visuals, config, target and engine state are put together into the state
 * that the display draws. Each case sets config fields, passes visuals to shown and compares the
 * HudState that build_hud_state returns. The engine state and the sequencer's shared data belong
 * to the fixture, so no combo has to run. Only the tracker comes from a real engine.
 */
#include "app/engine/status.hpp"

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

// What the display shows for visuals that the sequencer could publish, over a game in front.
class HudContent : public EngineFixture {
protected:
    // The visuals go through the store that build_hud_state reads, not in as an argument. They
    // stay published, so a later call in the same test replaces them.
    HudState shown(HudVisuals published) {
        state.visuals.store(std::move(published));
        const StatusSources sources{state, engine().status().tracker, sequencer};
        return build_hud_state(config, target, sources);
    }

    // Must be declared before state, whose initialiser takes the sender from it.
    ChannelEnds<Wake> wakes = make_channel<Wake>(4);
    EngineState state{config, std::nullopt, wakes.sender};
    SequencerShared sequencer;
    TargetSnapshot target{.focus = {FocusState::Kind::Focused, WindowId{9}},
                          .client_rect = ClientRect{10, 20, 800, 600}};
};

// The kind of detail is decided first: with none the button is hidden, and with a hint it is
// unavailable, even though hud_expanded is true. The setting matters only when there are rows.
TEST_F(HudContent, TheDetailAreaDecidesWhatTheFirstButtonIs) {
    struct Case {
        HudDetail detail;
        bool hud_expanded;
        HudExpandButton expand;
    };
    const Case cases[] = {
        {HudDetail{}, true, hud_expand::Hidden{}},
        {HudDetail::hint("Inicie uma rotação"), true, hud_expand::Unavailable{"Inicie uma rotação"}},
        {HudDetail::rows(), false, hud_expand::Toggle{false}},
        {HudDetail::rows(), true, hud_expand::Toggle{true}},
    };
    for (const auto& [detail, hud_expanded, expand] : cases) {
        config.general.hud_expanded = hud_expanded;
        EXPECT_EQ(shown({.detail = detail}).expand, expand) << hud_expanded;
    }
}

TEST_F(HudContent, CopiesTheVisualsAndNamesTheSimpleComboForABlankTitle) {
    config.general.panel_pos = {40, 50};
    config.updates.channel = UpdateChannel::Nightly;
    const HudState hud = shown({.title = " \t ",
                                .status = "Enviando",
                                .badge = "ENVIO",
                                .next_line = "Próximo: E",
                                .lines = {"linha"},
                                .rows = {{"Volta", "12s"}},
                                .lure_active = true,
                                .badge_class = HudTone::Sending});
    // A title of blanks alone is replaced by the simple combo's name. No detail was given, yet the
    // button is unavailable with a text rather than hidden, so visuals start with that hint
    // instead of an empty HudDetail. The notice is compared with itself, which leaves it out of
    // this check.
    EXPECT_EQ(hud, (HudState{.focus = target.focus,
                             .title = "Trevale · Combo Simples",
                             .status = "Enviando",
                             .badge = "ENVIO",
                             .hint = "Próximo: E",
                             .lines = {"linha"},
                             .details = {{"Volta", "12s"}},
                             .notice = hud.notice,
                             .expand = hud_expand::Unavailable{"Inicie uma rotação para ver detalhes"},
                             .panel_pos = {40, 50},
                             .client_rect = target.client_rect,
                             .controller_enabled = false,
                             .nightly = true,
                             .lure_active = true,
                             .tone = HudTone::Sending}));
}

TEST_F(HudContent, AnActionErrorTakesTheNoticeLineAsAWarning) {
    state.controller_enabled = true;
    // The controller is on without a pad, so one notice already stands before the error is set.
    ASSERT_EQ(shown({}).notice.value().text, "Controle desconectado");

    sequencer.set_transient_status(ActionError::ComboInterrupted);
    const HudNotice notice = shown({}).notice.value();
    EXPECT_EQ(notice.text, message(ActionError::ComboInterrupted));
    EXPECT_EQ(notice.severity, NoticeSeverity::Warning);
    // The controller's notice is not lost: it gives up the line and is counted among the further
    // ones.
    EXPECT_GE(notice.more, 1U);
}

}  // namespace
}  // namespace trevale::test
