/*
 * Presses keys on a simulated desktop and checks the keyboard and mouse hooks from three sides:
 * whether the input was passed on, which events arrived in the channel, and what the focused
 * window saw. Most tests go through the HookThread of the fixture; the last two call a HookFilter
 * directly. The focus word decides whether shortcuts act, with 0 for a game that is behind, and
 * its value travels in the events. The channel holds two events, so a test that fires more has to
 * drain it with reported().
 */
#include <gtest/gtest.h>

#include "tests/support/allocation_count.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "win32/hooks/hook_filter.hpp"
#include "win32/hooks/hook_thread.hpp"

namespace trevale::test {
namespace {

using Events = std::vector<HookEvent>;

Hotkey hotkey(std::string_view text) {
    return parse_hotkey(text).value();
}

class Hooks : public testing::Test {
protected:
    Hooks() {
        desktop.focus(window);
        // F7 has the number 0 and is expected to pass unreported. F5 is also bound to an action,
        // which wins until the actions are cleared.
        const std::vector<CompositeHotkey> composites{
            {0, hotkey("F7")}, {3, hotkey("Ctrl+XButton1")}, {4, hotkey("F5")}, {5, hotkey("Ctrl+F6")}};
        hooks->set_composite_hotkeys(composites);
    }

    // Empties the channel, which also makes room for the next two events.
    Events reported() const {
        Events all;
        while (auto event = channel.receiver.try_recv()) all.push_back(*event);
        return all;
    }

    SimulatedDesktop desktop;
    WindowId window = desktop.open_window();
    std::atomic<std::uint64_t> focus_word{7};
    ChannelEnds<HookEvent> channel = make_channel<HookEvent>(2);
    HotkeyBindings bindings{{HotkeySlot::PrimaryAction, hotkey("F5")},
                            {HotkeySlot::Resync, hotkey("XButton1")}};
    // Declared last, so it is destroyed first, while the focus word and the channel it was given
    // still exist.
    std::unique_ptr<HookThread> hooks = HookThread::spawn(focus_word, bindings, channel.sender).value();
};

TEST_F(Hooks, SwallowAndReportExactlyTheBoundShortcuts) {
    // Keys need exactly their modifiers, so Ctrl+F5 passes although F5 is bound. A side button
    // also fires with extra ones: Shift+XButton1 gives Resync, but Ctrl+XButton1 goes to the
    // composite that names it in full.
    const std::vector<std::pair<std::string_view, Events>> cases{
        {"F5", {HookAction{HotkeySlot::PrimaryAction, 7}}},
        {"Ctrl+F5", {}},
        {"F6", {}},
        {"Ctrl+F6", {HookComposite{5, 7}}},
        {"F7", {}},
        {"Ctrl+XButton1", {HookComposite{3, 7}}},
        {"Shift+XButton1", {HookAction{HotkeySlot::Resync, 7}}},
        {"XButton2", {}},
        {"MButton", {}},
    };
    for (const auto& [shortcut, expected] : cases) {
        EXPECT_EQ(desktop.press(shortcut), expected.empty()) << shortcut;
        EXPECT_EQ(reported(), expected) << shortcut;
    }
    hooks->set_action_hotkeys({});
    desktop.press("F5");
    EXPECT_EQ(reported(), (Events{HookComposite{4, 7}}));
}

TEST_F(Hooks, AHeldShortcutFiresOnceAndStaysSwallowedAcrossAFocusChange) {
    desktop.key_down("F5");
    desktop.key_down("F5");
    // The game goes behind while the key is down. The window did not see the press, so the repeat
    // and the release must stay hidden from it too.
    focus_word = 0;
    desktop.key_down("F5");
    desktop.key_up("F5");
    EXPECT_EQ(reported().size(), 1U);
    EXPECT_EQ(desktop.saw_in_full(window), "");
}

TEST_F(Hooks, ShortcutsPassBehindTheGameDuringCalibrationAndWhenNobodyListens) {
    focus_word = 0;
    EXPECT_TRUE(desktop.press("F5") && desktop.press("XButton1"));
    focus_word = 7;
    hooks->set_calibration_active(true);
    EXPECT_TRUE(desktop.press("F5") && desktop.press("XButton1"));
    EXPECT_EQ(reported(), Events{});

    hooks->set_calibration_active(false);
    // These two presses fill the channel. The next one finds no room, so it passes whole to the
    // window and counts as one dropped event; reading that count resets it.
    EXPECT_FALSE(desktop.press("F5") || desktop.press("F5"));
    desktop.forget();
    desktop.press("F5");
    EXPECT_EQ(desktop.saw_in_full(window), "physical +F5 @0, physical -F5 @0");
    EXPECT_EQ(hooks->take_dropped_events(), 1U);
    EXPECT_EQ(hooks->take_dropped_events(), 0U);
}

TEST_F(Hooks, CaptureTakesOneShortcutInAnyWindow) {
    focus_word = 0;
    const std::vector<std::pair<std::string_view, HookEvent>> cases{
        {"Ctrl+Shift+K", HookCaptured{hotkey("Ctrl+Shift+K")}},
        {"Ctrl+Esc", HookCaptured{hotkey("Ctrl+Esc")}},
        {"Alt+MButton", HookCaptured{hotkey("Alt+MButton")}},
        {"Esc", HookCaptureCancelled{}},
    };
    for (const auto& [shortcut, expected] : cases) {
        hooks->begin_capture();
        // Alt+F4 and Alt+Tab pass and leave the capture open. The shortcut after them is swallowed
        // and ends it, so the K that follows passes. Esc cancels only when pressed alone.
        EXPECT_TRUE(desktop.press("Alt+F4") && desktop.press("Alt+Tab"));
        EXPECT_FALSE(desktop.press(shortcut)) << shortcut;
        EXPECT_TRUE(desktop.press("K"));
        EXPECT_EQ(reported(), Events{expected}) << shortcut;
    }
}

TEST_F(Hooks, AKeyCapturedWithTheGameBehindDoesNotStick) {
    focus_word = 0;
    hooks->begin_capture();
    desktop.key_down("K");
    // The first press has already ended the capture, yet its repeat and release stay swallowed,
    // since the window saw no press.
    desktop.key_down("K");
    desktop.key_up("K");
    EXPECT_EQ(desktop.saw_in_full(window), "");
}

TEST_F(Hooks, AKeyThatBecomesAShortcutWhileHeldDoesNotStick) {
    desktop.key_down("Ctrl");
    desktop.key_down("F5");
    desktop.key_up("Ctrl");
    // With Ctrl up, the repeat matches F5 and is swallowed. The release passes because the window
    // saw the first press and would otherwise keep the key down.
    EXPECT_FALSE(desktop.key_down("F5"));
    EXPECT_TRUE(desktop.key_up("F5"));

    EXPECT_FALSE(desktop.key_down("F5") || desktop.key_up("F5"));
}

// A game that leaves its keys to the system opens its window menu when Alt comes up with nothing between,
// so a shortcut swallowed with Alt leaves another key in its place.
TEST_F(Hooks, OnlyAShortcutSwallowedWithAltIsFollowedByAKeyThatMeansNothing) {
    hooks->set_action_hotkeys({{HotkeySlot::PrimaryAction, hotkey("Alt+F5")},
                               {HotkeySlot::LureToggle, hotkey("Ctrl+F5")},
                               {HotkeySlot::GuildDaily, hotkey("Shift+F5")},
                               {HotkeySlot::Resync, hotkey("XButton1")}});
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"Alt+F5", "physical +Alt @0, +Unassigned @0, -Unassigned @0, physical -Alt @0"},
        {"Ctrl+F5", "physical +Ctrl @0, physical -Ctrl @0"},
        {"Shift+F5", "physical +Shift @0, physical -Shift @0"},
        {"Alt+F6", "physical +Alt @0, physical +F6 @0, physical -F6 @0, physical -Alt @0"},
        // A side button fires with the modifiers that the player holds for the game.
        {"Alt+XButton1", "physical +Alt @0, +Unassigned @0, -Unassigned @0, physical -Alt @0"},
        {"Ctrl+XButton1", "physical +Ctrl @0, physical -Ctrl @0"},
    };
    for (const auto& [shortcut, expected] : cases) {
        desktop.forget();
        desktop.press(shortcut);
        EXPECT_EQ(desktop.saw_in_full(window), expected) << shortcut;
        // Drains the channel; otherwise it would be full after two shortcuts, and the following
        // ones would pass.
        reported();
    }

    // Repeats add nothing, and neither does a shortcut that passes, because nobody listens or the game is
    // behind.
    desktop.forget();
    // The first two presses of F5 fill the channel, and each adds one Unassigned pair. The third
    // finds no room and the fourth finds the game behind, so both reach the window as F5.
    desktop.key_down("Alt");
    EXPECT_FALSE(desktop.key_down("F5") || desktop.key_down("F5") || desktop.key_up("F5"));
    EXPECT_FALSE(desktop.press("F5"));
    EXPECT_TRUE(desktop.press("F5"));
    focus_word = 0;
    EXPECT_TRUE(desktop.press("F5"));
    desktop.key_up("Alt");
    EXPECT_EQ(desktop.saw_in_full(window),
              "physical +Alt @0, +Unassigned @0, -Unassigned @0, +Unassigned @0, -Unassigned @0, "
              "physical +F5 @0, physical -F5 @0, physical +F5 @0, physical -F5 @0, physical -Alt @0");
}

TEST_F(Hooks, TheKeyThatMasksAltFollowsNoInjectedKeyAndNeverStaysDown) {
    HookShared shared{focus_word, channel.sender};
    shared.hotkeys.set_actions({{HotkeySlot::PrimaryAction, hotkey("Alt+F5")}});
    HookFilter filter{shared};
    const std::uint8_t f5 = key_code_to_vk(KeyCode::F5);
    desktop.key_down("Alt");
    desktop.forget();
    EXPECT_FALSE(filter.filter_keyboard_hook_event(InputMessage::SysKeyDown, f5, true));
    EXPECT_EQ(desktop.saw_in_full(window), "");

    // Even when the desktop limits the input it takes, the release must follow the press, or
    // held() would show a key stuck down.
    desktop.accept_only({1});
    EXPECT_TRUE(filter.filter_keyboard_hook_event(InputMessage::SysKeyDown, f5, false));
    EXPECT_EQ(desktop.saw_in_full(window), "+Unassigned @0, -Unassigned @0");
    EXPECT_EQ(desktop.held(), "");
}

TEST_F(Hooks, TheFilterPassesInjectedKeysAndAllocatesNothing) {
    HookShared shared{focus_word, channel.sender};
    shared.hotkeys.set_actions(bindings);
    HookFilter filter{shared};
    const std::uint8_t f5 = key_code_to_vk(KeyCode::F5);

    const std::size_t before = allocation_count();
    // The results go into an array and are compared after the count is read, so the test adds no
    // allocation of its own. The high word 1 in the mouse data means XButton1.
    const std::array swallowed{filter.filter_keyboard_hook_event(InputMessage::KeyDown, f5, true),
                               filter.filter_keyboard_hook_event(InputMessage::KeyDown, 0x1FF, false),
                               filter.filter_keyboard_hook_event(InputMessage::SysKeyDown, f5, false),
                               filter.filter_mouse_hook_event(InputMessage::XButtonDown, 1U << 16)};
    EXPECT_EQ(allocation_count(), before);
    EXPECT_EQ(swallowed, (std::array{false, false, true, true}));
    EXPECT_EQ(reported().size(), 2U);
    // Collecting the events in a vector does allocate, which proves that the counter works.
    EXPECT_GT(allocation_count(), before);
}

}  // namespace
}  // namespace trevale::test
