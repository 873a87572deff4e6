#include "win32/key_sender/send_permit.hpp"

#include <atomic>
#include <chrono>

#include "base/clock.hpp"
#include "base/parker.hpp"

namespace trevale {
namespace {

constexpr auto longest_send = 500ms;

std::atomic<bool> withdrawn{false};
std::atomic<int> under_way{0};

}  // namespace

// Counting before looking, while `withdraw_all` writes before counting, means that one sees the other.
SendPermit::SendPermit() {
    ++under_way;
    granted_ = !withdrawn;
    if (!granted_) --under_way;
}

SendPermit::~SendPermit() {
    if (granted_) --under_way;
}

void SendPermit::withdraw_all() {
    withdrawn = true;
    const Instant deadline = Clock::now() + longest_send;
    while (under_way > 0 && Clock::now() < deadline) sleep_for(1ms);
}

void SendPermit::grant_again() {
    withdrawn = false;
}

}  // namespace trevale
