/*
 * Sends keys and clicks to a simulated desktop and compares its record of what the windows saw.
 * Time is virtual: it moves when a test calls advance or while a tap waits for a busy key, so the
 * @ times are exact. A tap presses at once and leaves the release to the sender's schedule,
 * whereas press_if_free holds its key until release. The shut-off, the mouse functions and the
 * notes for the hook work through free functions that share state beyond one sender, so some tests
 * must first clear or outwait what came earlier.
 */
#include "win32/key_sender/key_sender.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "base/thread.hpp"
#include "tests/support/portable/log_capture.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "tests/support/virtual_clock.hpp"
#include "win32/key_sender/astray_press.hpp"
#include "win32/key_sender/mouse.hpp"
#include "win32/key_sender/shut_off.hpp"

namespace trevale::test {
namespace {

template <class T>
std::string outcome(const Win32Result<T>& result) {
    return result ? "ok" : to_string(result.error());
}

class Sending : public testing::Test {
protected:
    Sending() { desktop.focus(game); }

    Win32Result<Instant> tap(std::string_view chord, std::uint64_t hold_ms = 25) {
        // The mode is handed over as a callback that reads the member, so a test can change the
        // target between taps. An empty mode cancels the tap.
        return sender->tap(parse_key_chord(chord).value(), hold_ms, [this] { return mode; });
    }

    SimulatedDesktop desktop;
    WindowId game = desktop.open_window();
    std::optional<DeliveryMode> mode = DeliveryMode::focused();
    // Declared last and so destroyed first, while the desktop can still take the releases it
    // sends.
    std::unique_ptr<KeySender> sender = KeySender::spawn().value();
};

TEST_F(Sending, ReleasesInDeadlineOrderAndTellsTheArrowsFromTheKeypad) {
    // The Up arrow and the keypad's 8 share scan code 0x48 and differ only in the extended flag,
    // yet both can be down at once. Equal deadlines, as for Up and Q, are met in the order of the
    // presses.
    ASSERT_TRUE(tap("Up", 40) && tap("Numpad8", 10) && tap("Q", 40) && tap("W", 0));
    advance(100ms);
    EXPECT_EQ(desktop.saw_in_full(game),
              "+Up @0, +Numpad8 @0, +Q @0, +W @0, -W @0, -Numpad8 @10, -Up @40, -Q @40");
}

TEST_F(Sending, KeepsModifiersAwayFromOtherKeys) {
    // The chord waits until 3 is up at 30 ms, so that Ctrl and Shift do not alter it. The chord's
    // keys come up in reverse at 55, and until then W is refused and the first 4 waits. The second
    // 4 waits for the first to come up at 80.
    ASSERT_TRUE(tap("2") && tap("3", 30) && tap("Ctrl+Shift+A"));
    EXPECT_EQ(sender->press_if_free(KeyCode::W, *mode).value(), false);
    ASSERT_TRUE(tap("4") && tap("4"));
    advance(100ms);
    EXPECT_EQ(desktop.saw_in_full(game),
              "+2 @0, +3 @0, -2 @25, -3 @30, +Ctrl @30, +Shift @30, +A @30, -A @55, -Shift @55, -Ctrl @55, "
              "+4 @55, -4 @80, +4 @80, -4 @105");
}

TEST_F(Sending, GivesUpOnABusyKeyOrALostTarget) {
    ASSERT_TRUE(sender->press_if_free(KeyCode::W, *mode).value());
    // W stays down throughout, so both taps run out of patience. The wait grows with the hold
    // asked for: 150 ms for a hold of 30 and 450 ms for one of 400.
    for (const auto& [hold_ms, patience] : {std::pair{30U, 150ms}, {400U, 450ms}}) {
        const Instant start = Clock::now();
        EXPECT_TRUE(tap("W", hold_ms).error().is<Win32Error::InputBusy>());
        EXPECT_EQ(Clock::now() - start, patience);
    }
    mode.reset();
    EXPECT_TRUE(tap("Ctrl+Q").error().is<Win32Error::InputCancelled>());
    mode = DeliveryMode::focused();
    // The chord goes through although W is still held, and the cancelled attempt before it left no
    // key busy.
    EXPECT_TRUE(tap("Ctrl+Q"));
}

TEST_F(Sending, PostsWhatTheKeyboardDriverWould) {
    mode = DeliveryMode::background(game);
    ASSERT_TRUE(tap("Up", 0) && tap("Alt+1", 0));
    std::string messages;
    for (const SeenInput& input : desktop.record()) {
        messages += fmt::format("{:X} {} {:08X}; ", input.message, input.name, input.lparam);
    }
    EXPECT_EQ(messages,
              "100 Up 01480001; 101 Up C1480001; "
              "100 Alt 00380001; 104 1 20020001; 105 1 E0020001; 101 Alt C0380001; ");
}

TEST_F(Sending, UndoesAPressThatFailsHalfWay) {
    // Each number is how many events one send call may deliver, and later calls are not limited.
    // Here Ctrl and Shift get through and A does not, so just those two are taken back, the last
    // one first.
    desktop.accept_only({2});
    EXPECT_EQ(outcome(tap("Ctrl+Shift+A")),
              "falha na chamada Win32 'SendInput': SendInput aceitou 2 de 3 eventos da combinação");
    mode = DeliveryMode::background(game);
    desktop.accept_only({1, 0});
    EXPECT_FALSE(tap("Ctrl+B"));
    EXPECT_EQ(desktop.saw_in_full(game),
              "+Ctrl @0, +Shift @0, -Shift @0, -Ctrl @0, posted +Ctrl @0, posted -Ctrl @0");
}

TEST_F(Sending, AKeyPostedToAClosedWindowWorksInTheNextOne) {
    mode = DeliveryMode::background(game);
    ASSERT_TRUE(tap("Q") && sender->press_if_free(KeyCode::W, *mode).value());
    desktop.close_window(game);
    // The release cannot be delivered, but the key must still be marked as free, or W would stay
    // busy for the next window.
    EXPECT_TRUE(sender->release(KeyCode::W, *mode).error().is<Win32Error::InvalidWindow>());
    advance(50ms);

    game = desktop.open_window();
    mode = DeliveryMode::background(game);
    EXPECT_TRUE(tap("Q") && tap("W"));
    EXPECT_EQ(desktop.saw(game), "posted Q @50, posted W @50");
}

TEST_F(Sending, AKeyWhoseReleaseWasRefusedWorksAgainAndIsNotForgotten) {
    const LogCapture log;
    ASSERT_TRUE(tap("Q") && tap("E"));
    desktop.refuse_input(true);
    advance(50ms);
    desktop.refuse_input(false);
    EXPECT_TRUE(log.has("falha ao enviar KeyUp agendado"));

    EXPECT_TRUE(tap("Q", 0));
    // Q's second press and release cleared it. E's refused release is still remembered, which lets
    // the shut-off try it again.
    EXPECT_EQ(desktop.held(), "E");
    shut_off_input();
    EXPECT_EQ(desktop.held(), "");
}

TEST_F(Sending, ShuttingOffReleasesEverythingOnceAndForAll) {
    const WindowId second = desktop.open_window();
    ASSERT_TRUE(sender->press_if_free(KeyCode::A, DeliveryMode::background(second)).value());
    ASSERT_TRUE(sender->press_if_free(KeyCode::D, DeliveryMode::background(game)).value());
    ASSERT_TRUE(tap("Delete"));
    // The move and the press get through and the release is refused, so the right button stays
    // down as one more thing to release.
    desktop.accept_only({2, 0});
    ASSERT_FALSE(click_client_point(game, {5, 5}, ClickButton::Right));
    ASSERT_EQ(desktop.held(), "Delete, posted D, posted A, right click");

    shut_off_input();
    EXPECT_EQ(desktop.held(), "");
    // The record is emptied here, so the last check sees just what was sent after the shut-off.
    desktop.forget();
    EXPECT_TRUE(tap("Q").error().is<Win32Error::InputCancelled>());
    EXPECT_FALSE(sender->press_if_free(KeyCode::W, *mode));
    EXPECT_FALSE(click_client_point(game, {5, 5}, ClickButton::Left));
    EXPECT_FALSE(move_cursor_to_client_point(game, {5, 5}));
    advance(100ms);
    EXPECT_EQ(desktop.saw_in_full(game), "");
}

TEST_F(Sending, ShuttingOffWaitsForAPressUnderWay) {
    for (int round = 0; round < 100; ++round) {
        sender = nullptr;
        // A new sender opens input again after the last round's shut-off. Without it no press
        // would succeed, and the wait for pressing below would not end.
        sender = KeySender::spawn().value();
        std::atomic<bool> pressing{false};
        auto presser = Thread::spawn("presser", [&] {
            // After the shut-off the press returns an error, which value_or turns into false, and
            // the thread ends.
            while (sender->press_if_free(KeyCode::W, *mode).value_or(false)) {
                pressing = true;
                sender->release(KeyCode::W, *mode);
            }
        });
        while (!pressing) {
        }
        shut_off_input();
        presser->join();
        // If the shut-off did not wait, a press already past its check could land after the
        // releases and leave W down.
        ASSERT_EQ(desktop.held(), "");
    }
}

TEST_F(Sending, DroppingTheSenderReleasesPendingKeysEarly) {
    ASSERT_TRUE(tap("Ctrl+Q", 5000));
    sender = nullptr;
    // The hold of 5000 ms is cut short: the keys come up at once, without waiting for their
    // deadline.
    EXPECT_EQ(desktop.saw_in_full(game), "+Ctrl @0, +Q @0, -Q @0, -Ctrl @0");
}

TEST_F(Sending, TheCursorLandsOnEveryPixelOfTheScreenAndNoOther) {
    desktop.move_window(game, {0, 0, 1920, 1080});
    for (int x = 0; x < 1920; ++x) {
        // Each column is tried, and x % 1080 passes through each row too, so a scaling that rounds
        // to the neighbouring pixel would show.
        const Point point{x, x % 1080};
        ASSERT_TRUE(move_cursor_to_client_point(game, point));
        ASSERT_EQ(desktop.cursor(), point);
    }
    for (const Point outside : {Point{1920, 0}, Point{0, 1080}, Point{-1, 0}}) {
        EXPECT_TRUE(outcome(move_cursor_to_client_point(game, outside)).contains("fora da área virtual"));
    }
}

TEST_F(Sending, ClicksAreInjectedOnlyInFrontAndFinishedBeforeTheNextMove) {
    desktop.accept_only({2, 0});
    EXPECT_TRUE(outcome(click_client_point(game, {10, 20}, ClickButton::Left)).contains("recusou a soltura"));
    EXPECT_TRUE(move_cursor_to_client_point(game, {30, 40}));
    // The refused release is sent again at the old place before the cursor moves. Otherwise the
    // move would drag with the button down.
    EXPECT_EQ(desktop.saw_in_full(game), "move 10,20 @0, +click 10,20 @0, -click 10,20 @0, move 30,40 @0");

    const WindowId other = desktop.open_window();
    desktop.focus(other);
    desktop.forget();
    EXPECT_TRUE(click_client_point(game, {1, 2}, ClickButton::Left).error().is<Win32Error::InvalidWindow>());
    // A posted click is addressed to the window itself, so it reaches the game behind another
    // window, where an injected one would hit the window in front.
    EXPECT_TRUE(click_client_point(game, {1, 2}, ClickButton::Right, ClickRoute::Posted));
    EXPECT_EQ(desktop.saw(game), "posted right click 1,2 @0");
    EXPECT_EQ(desktop.saw_in_full(other), "");
}

// The hook thread sees each injected press a moment after it was sent, and then swallows it if another
// window has come to the front meanwhile.
TEST_F(Sending, APressThatWouldReachAnotherWindowIsSwallowedByTheHook) {
    const std::uint16_t q = scan_code_of(key_code_to_vk(KeyCode::Q));
    const std::uint16_t up = scan_code_of(key_code_to_vk(KeyCode::Up));
    const WindowId other = desktop.open_window();
    desktop.focus(game);
    advance(2s);  // no hook takes the notes here, and earlier tests' have grown too old by now

    ASSERT_TRUE(tap("Q", 0));
    // The check also uses up the note of this Q. If it did not, a second note would remain for the
    // last Q below and make it look astray.
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, true, q, false)) << "still in front";
    ASSERT_TRUE(tap("Q", 0) && tap("Up", 0) && click_client_point(game, {1, 2}, ClickButton::Right));
    desktop.focus(other);
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyUp, true, q, false)) << "releases pass";
    // The scan code is that of Up but without the extended flag, which makes it the keypad's 8.
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, true, up, false))
        << "the keypad's 8 was not sent";
    EXPECT_FALSE(is_astray_injected_button(InputMessage::LeftButtonDown, true));
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, false, q, false)) << "the player's own Q";
    EXPECT_FALSE(is_astray_injected_button(InputMessage::RightButtonDown, false));
    EXPECT_TRUE(is_astray_injected_key(InputMessage::KeyDown, true, q, false));
    EXPECT_TRUE(is_astray_injected_key(InputMessage::SysKeyDown, true, up, true));
    EXPECT_TRUE(is_astray_injected_button(InputMessage::RightButtonDown, true));
    // One note covers one press, and the check above has taken it.
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, true, q, false)) << "another program's own";

    desktop.focus(game);
    // Ctrl is accepted and Q refused, so only Ctrl may leave a note.
    desktop.accept_only({1});
    EXPECT_FALSE(tap("Ctrl+Q", 0));
    desktop.focus(other);
    EXPECT_TRUE(is_astray_injected_key(InputMessage::KeyDown, true, scan_code_of(vk_control), false));
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, true, q, false)) << "refused, so never seen";

    desktop.focus(game);
    ASSERT_TRUE(tap("Q", 0));
    desktop.focus(other);
    advance(2s);
    EXPECT_FALSE(is_astray_injected_key(InputMessage::KeyDown, true, q, false))
        << "a note the hook never took";
}

}  // namespace
}  // namespace trevale::test
