/*
 * Drives the window tracker through a simulated desktop and a virtual clock, and checks what it
 * publishes: the focus word, the snapshots on the channel and the answers to direct queries. Most
 * steps change the desktop and then compare one line of text from state(), which also empties the
 * channel. A generation number tells one tracked window from the next, so that an answer meant for
 * an old window is not applied to a new one.
 */
#include "win32/window_tracker/window_tracker.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "base/process.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "tests/support/virtual_clock.hpp"
#include "win32/window_focus.hpp"
#include "win32/window_tracker/window_list.hpp"

namespace trevale::test {
namespace {

class Tracking : public testing::Test {
protected:
    void track(TargetWindowConfig criteria = {.title = "PokeAlliance"}) {
        tracker = WindowTracker::spawn(std::move(criteria), focus_word, channel.sender).value();
    }

    // The state, then how many snapshots were sent since the last call.
    std::string state() const {
        // Draining the channel makes each count cover just the steps since the previous call, so
        // an extra call to state() would change the next result.
        std::size_t sent = 0;
        while (channel.receiver.try_recv()) ++sent;
        const auto token = tracker->focus_token();
        if (!token) return fmt::format("missing, word {}, sent {}", focus_word.load(), sent);
        const auto rect = tracker->focus_status().client_rect;
        return fmt::format("{} #{} {}, word {}, sent {}", token->mode.is_focused() ? "focused" : "behind",
                           token->generation, rect ? fmt::format("at {}", rect->x) : "minimised",
                           focus_word.load(), sent);
    }

    WindowId target() const { return tracker->snapshot().focus.window; }

    SimulatedDesktop desktop;
    std::atomic<std::uint64_t> focus_word{0};
    ChannelEnds<TargetSnapshot> channel = make_channel<TargetSnapshot>(32);
    // Declared last so that it is destroyed first, while the focus word and the channel it was
    // given still exist.
    std::unique_ptr<WindowTracker> tracker;
};

TEST_F(Tracking, TheGenerationChangesOnlyWithTheWindow) {
    track();
    EXPECT_EQ(state(), "missing, word 0, sent 0");
    const WindowId game = desktop.open_window();
    EXPECT_EQ(state(), "behind #1 at 100, word 0, sent 1");
    desktop.focus(game);
    EXPECT_EQ(state(), "focused #1 at 100, word 2, sent 1");
    desktop.move_window(game, {7, 7, 640, 480});
    desktop.rename_window(game, "PokeAlliance - Ash");
    // Moving and renaming send a snapshot each, but it is still the same window and stays at
    // generation 1.
    EXPECT_EQ(state(), "focused #1 at 7, word 2, sent 2");
    desktop.minimise(game);
    EXPECT_EQ(state(), "behind #1 minimised, word 0, sent 1");
    EXPECT_EQ(tracker->current_delivery_mode(game, 1), DeliveryMode::background(game));
    // The window is still minimised here, and the rectangle returned is the one it has once
    // restored.
    EXPECT_EQ(bring_window_to_front(game), (ClientRect{7, 7, 640, 480}));
    settle();
    EXPECT_EQ(tracker->current_delivery_mode(game, 1), DeliveryMode::focused());
    EXPECT_EQ(state(), "focused #1 at 7, word 2, sent 1");

    desktop.close_window(game);
    EXPECT_EQ(state(), "missing, word 0, sent 1");
    const WindowId reopened = desktop.open_window();
    // The loss of the window used up a generation as well, so the reopened one is 3 and not 2.
    EXPECT_EQ(state(), "behind #3 at 100, word 0, sent 1");
    // Window and generation must both be current: here the window is right and the generation old,
    // and on the next line it is the other way round.
    EXPECT_EQ(tracker->current_delivery_mode(reopened, 1), std::nullopt);
    EXPECT_EQ(tracker->client_rect_for(game, 3), std::nullopt);
    desktop.rename_window(reopened, "Notes");
    EXPECT_EQ(state(), "missing, word 0, sent 1");
}

TEST_F(Tracking, PicksTheBestScoreThenTheHighestProcessIdAndStaysWithIt) {
    const WindowId high = desktop.open_window({.pid = 9});
    const WindowId low = desktop.open_window({.pid = 8});
    // Has the highest process id of the three, but its title only contains the text sought, so it
    // scores below an exact match.
    const WindowId browser = desktop.open_window({.title = "Wiki de PokeAlliance", .pid = 10});
    track();
    EXPECT_EQ(target(), high);
    // Would win a fresh choice by its process id and has the focus too, but a target that still
    // fits is not given up.
    desktop.focus(desktop.open_window({.pid = 11}));
    EXPECT_EQ(target(), high);

    ASSERT_TRUE(tracker->set_target({.title = "wiki"}));
    // The old target is dropped at once, before the clock moves on.
    EXPECT_NE(target(), high);
    settle();
    EXPECT_EQ(target(), browser);
    // Closing a window that is not the target leaves the generation alone.
    desktop.close_window(low);
    EXPECT_EQ(tracker->focus_token()->generation, 2U);
}

TEST_F(Tracking, NeverListsOrAdoptsWhatCannotBeTheGame) {
    track({.class_name = "GameWindow"});
    const WindowId other = desktop.open_window({.title = "b", .class_name = "Other"});
    const WindowId first = desktop.open_window({.title = "A", .class_name = "Other"});
    const WindowId child = desktop.open_window({.parent = other});
    const WindowId hidden = desktop.open_window({.visible = false});
    desktop.open_window({.title = ""});
    desktop.open_window({.pid = process_id()});
    desktop.open_window({.tool_window = true});
    EXPECT_EQ(state(), "missing, word 0, sent 0");

    const auto list = list_top_level_windows();
    ASSERT_EQ(list.size(), 2U);
    // "A" comes ahead of "b", although it was opened later.
    EXPECT_EQ(list[0].id, first);

    // Focus on a child counts for the window that owns it.
    desktop.focus(child);
    EXPECT_EQ(window_presence(other), WindowPresence::Foreground);
    EXPECT_EQ(window_presence(first), WindowPresence::NotInFront);
    EXPECT_EQ(window_presence(hidden), WindowPresence::Hidden);
    EXPECT_EQ(window_presence({}), WindowPresence::Missing);
}

}  // namespace
}  // namespace trevale::test
