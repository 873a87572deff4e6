/*
 * Drives an Application through a simulated host and checks what the page gets back for its
 * messages. The fixture opens a window and serves commands of its own; a test sends messages as
 * the page would and takes the replies and events that the window received. Slow calls are
 * answered from tasks, so the virtual clock has to advance before their replies are looked for.
 */
#include "host/application.hpp"

#include <gtest/gtest.h>

#include "base/parker.hpp"
#include "host/call.hpp"
#include "tests/support/simulated_host.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale::host {
namespace {

using Texts = std::vector<std::string>;

constexpr ComponentGrant grants[] = {{"event", "emit listen unlisten"}};

std::string failure(std::string_view text) {
    return R"({"ok":false,"error":")" + std::string(text) + "\"}";
}

class Host : public testing::Test {
protected:
    Host() {
        sim.start(*application, {.setup = [] {},
                                 .commands = [this](Call& call) { return handle(call); },
                                 .may_exit = [this] { return may_exit; }});
        open("settings-1");
    }
    // Stops the simulation first, as the application, the tasks and the values that its callbacks
    // use are destroyed only after this body.
    ~Host() override { sim.stop(); }

    void open(const std::string& label) {
        sim.on_main_thread([&] {
            application->create_window({.label = label}, {.created = [](const auto&) {}, .destroyed = [] {}});
        });
    }

    // Returning false makes the reply say that the command was not found. The counter rises before
    // the name is looked at, so a count of 0 proves that no message got this far.
    bool handle(Call& call) {
        ++calls;
        if (call.command == "echo") {
            call.reply.send(call.arguments.dump());
            // This second answer must be dropped, or the page would hear twice.
            call.reply.send("\"again\"");
        } else if (call.command == "slow") {
            // The task owns the call from here on. Its error has quotes to escape and a byte that
            // is not UTF-8.
            tasks.spawn("task", [call = std::move(call)]() mutable {
                sleep_for(from_ms(call.arguments["ms"]));
                call.reply.send(std::unexpected("bad \xff \"byte\""));
            });
        } else if (call.command != "forget") {
            return false;
        }
        // For forget nothing was sent, so the call ends unanswered and the page gets a failure
        // instead.
        return true;
    }

    bool navigate(std::string_view address) {
        bool allowed = false;
        sim.on_main_thread([&] { allowed = sim.window().events.may_navigate(address); });
        return allowed;
    }

    Texts take_received() {
        test::settle();
        return std::exchange(sim.window().received, {});
    }

    test::SimulatedHost sim;
    std::unique_ptr<Application> application =
        Application::create({.permissions = {"settings-*", grants}}).value();
    TaskPool tasks;
    bool may_exit = false;
    int calls = 0;
};

TEST_F(Host, EveryCallIsAnsweredExactlyOnce) {
    EXPECT_EQ(sim.invoke("echo", R"({"a":[1]})"), R"({"ok":true,"value":{"a":[1]}})");
    EXPECT_EQ(sim.invoke("echo", "null"), R"({"ok":true,"value":{}})");
    EXPECT_EQ(sim.invoke("Echo"), failure("Command Echo not found"));
    EXPECT_EQ(sim.invoke("forget"), failure("Command ended without an answer"));
    EXPECT_EQ(take_received().size(), 4U);

    // The short task does not wait behind the long one.
    sim.send(R"({"id":8,"command":"slow","args":{"ms":900}})");
    sim.send(R"({"id":9,"command":"slow","args":{"ms":10}})");
    test::advance(10ms);
    EXPECT_EQ(take_received(), Texts{R"({"id":9,"ok":false,"error":"bad � \"byte\""})"});
    test::advance(1s);
    EXPECT_EQ(take_received().size(), 1U);
}

TEST_F(Host, MalformedAndForeignMessagesReachNoCommand) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Without a usable id, as with -1, the reply carries null. The others keep theirs, even the
    // message nested 100,000 deep.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "null"},
        {R"("echo")", "null"},
        {R"({"id":-1,"command":"echo"})", "null"},
        {R"({"id":1,"command":7})", "1"},
        {R"({"id":2,"command":"echo","args":[]})", "2"},
        {R"({"id":3,"command":"echo","args":{"a":)" + deep + "}}", "3"},
    };
    for (const auto& [message, id] : cases) {
        sim.send(message);
        EXPECT_TRUE(take_received().at(0).starts_with(R"({"id":)" + id + R"(,"ok":false,"error":"Malformed)"))
            << id;
    }
    // The foreign address only begins like the page's own, and is refused even a command that
    // needs no grant.
    sim.send(R"({"id":4,"command":"echo"})", "http://trevale.localhost.example/");
    EXPECT_EQ(take_received(), Texts{R"({"id":4,"ok":false,"error":"Command echo not allowed by ACL"})"});
    EXPECT_EQ(calls, 0);
}

// A paste of broken text gives the page's script half of a surrogate pair, which its JSON writes as
// an escape of its own. An escaped backslash before a u starts no escape.
TEST_F(Host, AHalfOfASurrogatePairReadsAsTheReplacementCharacter) {
    // A low half before a high one is no pair and gives two replacement characters. Three
    // backslashes are an escaped one and then a real escape, while two leave ud800 as plain text.
    const std::pair<std::string, std::string> cases[] = {
        {R"(Poke\ud800Alliance)", "Poke\uFFFDAlliance"},
        {R"(low \uDC00)", "low \uFFFD"},
        {R"(\ude00\ud83d)", "\uFFFD\uFFFD"},
        {R"(\ud83d\ude00 \ud800\uD83D\uDE00)", "\U0001F600 \uFFFD\U0001F600"},
        {R"(\\ud800 \\\ud800)", "\\\\ud800 \\\\\uFFFD"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(sim.invoke("echo", R"({"t":")" + text + R"("})"),
                  R"({"ok":true,"value":{"t":")" + value + R"("}})")
            << text;
    }
}

TEST_F(Host, HostCommandsNeedAGrantAndOwnCommandsDoNot) {
    // The grant covers emit, so this passes the access check and is refused with a different text.
    EXPECT_EQ(sim.invoke("plugin:event|emit"), failure("Command plugin:event|emit is not available"));
    // A name with a space, or an empty one, must not match inside the list of granted names.
    for (const std::string name : {"plugin:event|list", "plugin:event|emit listen", "plugin:event",
                                   "plugin:event|", "plugin:window|listen"}) {
        EXPECT_EQ(sim.invoke(name), failure("Command " + name + " not allowed by ACL"));
    }
    // The pattern settings-* holds from the start of the label, so this window has no grant.
    open("other-settings-1");
    EXPECT_EQ(sim.invoke("plugin:event|listen"), failure("Command plugin:event|listen not allowed by ACL"));
    EXPECT_EQ(sim.invoke("echo"), R"({"ok":true,"value":{}})");
}

TEST_F(Host, EventsReachListenersUntilTheyLeaveOrThePageReloads) {
    EXPECT_EQ(sim.invoke("plugin:event|listen", R"({"event":"a"})"), R"({"ok":true,"value":1})");
    sim.invoke("plugin:event|listen", R"({"event":"a"})");
    sim.invoke("plugin:event|listen", R"({"event":"b"})");
    sim.invoke("plugin:event|unlisten", R"({"listener":1})");
    sim.invoke("slow", R"({"ms":10})");
    // A refused navigation leaves the page its listeners. Of 1 to 3, the first has left and the
    // third waits for b, so only 2 hears a.
    EXPECT_FALSE(navigate("https://example.invalid/"));
    take_received();
    application->emit("a", "[5]");
    EXPECT_EQ(take_received(), Texts{R"({"event":"a","listener":2,"payload":[5]})"});

    EXPECT_TRUE(navigate("http://trevale.localhost/index.html"));
    application->emit("a", "null");
    // Well past the 10 ms of the slow call, whose reply must not reach the reloaded page either.
    test::advance(1s);
    EXPECT_EQ(take_received(), Texts{});
}

TEST_F(Host, ExitsOnlyWhenAllowed) {
    sim.close_window();
    // may_exit is still false, so the window goes but no exit code is set.
    application->exit(3);
    test::settle();
    EXPECT_FALSE(application->has_window("settings-1"));
    EXPECT_FALSE(sim.exit_code);

    open("settings-2");
    may_exit = true;
    application->exit(3);
    test::settle();
    EXPECT_EQ(sim.exit_code, 3);
    EXPECT_FALSE(sim.window().open);
    EXPECT_FALSE(application->post([] {}));
}

}  // namespace
}  // namespace trevale::host
