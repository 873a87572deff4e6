/*
 * Builds and checks the names of exit events. A name passes either by its smoke form or by
 * matching the one derived from the default mutex.
 */
#include "win32/instance.hpp"

#include <algorithm>
#include <cstddef>

namespace trevale {
namespace {

constexpr std::string_view exit_suffix = "-Exit";
constexpr std::string_view smoke_prefix = "Local\\TrevaleSmoke_";
constexpr std::size_t longest_smoke_token = 64;

constexpr bool is_token_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool has_non_token_char(std::string_view text) {
    // Empty text has no such character and gives false, so a caller must test for emptiness
    // itself.
    return !std::ranges::all_of(text, is_token_char);
}

std::string exit_event_name_for(std::string_view mutex_name) {
    return std::string{mutex_name}.append(exit_suffix);
}

bool is_smoke_exit_event_name(std::string_view name) {
    if (!name.starts_with(smoke_prefix)) return false;
    name.remove_prefix(smoke_prefix.size());
    if (!name.ends_with(exit_suffix)) return false;
    name.remove_suffix(exit_suffix.size());
    // "Local\TrevaleSmoke_ab1-Exit" has been cut down to "ab1" here and passes;
    // "Local\TrevaleSmoke_-Exit" leaves nothing and is refused.
    return !name.empty() && name.size() <= longest_smoke_token && !has_non_token_char(name);
}

bool is_allowed_exit_event_name(std::string_view name, std::string_view mutex_name) {
    return is_smoke_exit_event_name(name) ||
           (mutex_name == default_instance_mutex_name && name == exit_event_name_for(mutex_name));
}

}  // namespace trevale
