/*
 * These tests cover the means by which threads pass data: a bounded channel, a Select that waits
 * on several receivers, and a SnapshotCell that is read while it is replaced. A channel counts as
 * disconnected once one side has no ends left, so the tests drop ends by assigning empty ones.
 * Several tests use real threads and must hold however these are scheduled.
 */
#include "base/channel.hpp"

#include <array>
#include <atomic>

#include <gtest/gtest.h>

#include "base/parker.hpp"
#include "base/snapshot_cell.hpp"
#include "base/thread.hpp"

namespace trevale {
namespace {

TEST(Channel, RefusesAtOnceWhenFullAndDeliversWhatWasQueuedBeforeTheLoss) {
    auto [sender, receiver] = make_channel<int>(2);
    EXPECT_EQ(receiver.recv_for(2ms).error(), RecvError::Empty);
    EXPECT_TRUE(sender.try_send(1));
    EXPECT_TRUE(sender.try_send(2));
    EXPECT_EQ(sender.try_send(3).error(), SendError::Full);

    // Drops the only sender. The two queued values still arrive, and only then is the loss
    // reported.
    sender = {};
    EXPECT_EQ(receiver.recv(), 1);
    EXPECT_EQ(receiver.recv(), 2);
    EXPECT_EQ(receiver.recv().error(), RecvError::Disconnected);
}

TEST(Channel, FreesABlockedSenderWhenTheReceiverGoes) {
    auto ends = make_channel<int>(1);
    ASSERT_TRUE(ends.sender.send(1));
    auto blocked =
        Thread::spawn("blocked", [&] { EXPECT_EQ(ends.sender.send(2).error(), SendError::Disconnected); });
    // Lets the thread reach its blocking send on the full channel. If it is slower than that, it
    // finds the receiver gone and gets the same error.
    sleep_for(5ms);
    ends.receiver = {};
}

TEST(Select, KeepsEachProducersOrderAndSeesThemLeave) {
    constexpr int count = 1000;
    struct Message {
        int producer;
        int number;
    };
    std::array ends{make_channel<Message>(1), make_channel<Message>(8)};
    std::vector<Thread> producers;
    for (int producer = 0; producer < 4; ++producer) {
        // Producers 0 and 2 share the channel of capacity 1, producers 1 and 3 that of capacity 8.
        producers.push_back(Thread::spawn("producer", [producer, sender = ends[producer % 2].sender] {
                                for (int number = 0; number < count; ++number)
                                    sender.send({producer, number});
                            }).value());
    }
    // The producers hold copies. Without dropping the originals the channels would never
    // disconnect, and the loop below would wait forever.
    for (auto& end : ends) end.sender = {};

    std::array<int, 4> received{};
    Select select(ends[0].receiver, ends[1].receiver);
    for (int open = 2; open > 0;) {
        const std::size_t index = select.wait().value();
        if (const auto message = ends[index].receiver.try_recv()) {
            // The count of messages from a producer is also the number it must send next, so a
            // lost, doubled or reordered message fails here.
            EXPECT_EQ(message->number, received[message->producer]++);
        } else {
            EXPECT_EQ(message.error(), RecvError::Disconnected);
            // The other receiver keeps its index after a removal; ends[index] relies on that.
            select.remove(index);
            --open;
        }
    }
    EXPECT_EQ(received, (std::array{count, count, count, count}));
    EXPECT_EQ(select.wait(Clock::now() + 1ms), std::nullopt);
}

TEST(Select, LetsReadyChannelsTakeTurns) {
    const auto busy = make_channel<int>(1);
    const auto other = make_channel<char>(1);
    busy.sender.send(1);
    other.sender.send('a');
    Select select(busy.receiver, other.receiver);
    // Nothing is received in between, so both channels stay ready and the second wait has to pick
    // the other one.
    EXPECT_NE(select.wait(), select.wait());
}

TEST(SnapshotCell, ReadersSeeWholeValuesWhileWritersReplaceThem) {
    SnapshotCell<std::string> cell(std::string(64, 'a'));
    std::atomic<int> torn{0};
    {
        std::vector<Thread> threads;
        for (const char letter : {'b', 'c', 'd', 'e'}) {
            threads.push_back(Thread::spawn("worker", [&, letter] {
                                  for (int round = 0; round < 5000; ++round) {
                                      const auto seen = cell.load();
                                      // Round 0 stores as well, so each worker replaces the value
                                      // and no "a" can be left at the end.
                                      if (round % 8 == 0) cell.store(std::string(64, letter));
                                      // Every stored value is one letter repeated 64 times, so a
                                      // mix of letters means that a reader saw half of a
                                      // replacement.
                                      if (*seen != std::string(64, seen->front())) ++torn;
                                  }
                              }).value());
        }
    }
    // The block above has destroyed the threads by now; the checks rely on that having waited for
    // them.
    EXPECT_EQ(torn, 0);
    EXPECT_NE(cell.load()->front(), 'a');
}

}  // namespace
}  // namespace trevale
