#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace trevale {

struct Shell;
struct UpdatePendingPayload;

// The newer version that each channel was last seen to offer. Any thread may use this.
class PendingUpdateState {
public:
    void set(std::string_view channel, std::string_view version);
    void clear(std::string_view channel);
    // Without a channel, the first one by name that has an update.
    std::optional<UpdatePendingPayload> get(std::optional<std::string_view> channel) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> versions_;
};

// These two also tell an open page.
void publish_pending_update(Shell& shell, std::string_view version, std::string_view channel);
void withdraw_pending_update(Shell& shell, std::string_view channel);

// Nothing unless `latest` is the newer version.
std::optional<std::string> describe_available_update(std::string_view current, std::string_view latest,
                                                     std::string_view channel);

}  // namespace trevale
