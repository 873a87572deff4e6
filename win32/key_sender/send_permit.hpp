#pragma once

namespace trevale {

// Held around every send, so that `shut_off_input` can stop new ones and wait for those under way.
class SendPermit {
public:
    SendPermit();
    ~SendPermit();
    SendPermit(const SendPermit&) = delete;
    SendPermit& operator=(const SendPermit&) = delete;

    explicit operator bool() const { return granted_; }

    // Returns once no granted permit is left, or after a short time: a crashed thread may hold one.
    static void withdraw_all();
    static void grant_again();

private:
    bool granted_ = false;
};

}  // namespace trevale
