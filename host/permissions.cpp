#include "host/permissions.hpp"

#include <algorithm>

namespace trevale::host {
namespace {

bool matches_glob(std::string_view pattern, std::string_view text) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (matches_glob(pattern.substr(star + 1), text.substr(rest))) return true;
    }
    return false;
}

bool lists_word(std::string_view words, std::string_view word) {
    while (!words.empty()) {
        const auto first = words.substr(0, words.find(' '));
        if (first == word) return true;
        words.remove_prefix(std::min(words.size(), first.size() + 1));
    }
    return false;
}

}  // namespace

bool PagePermissionTable::allows(std::string_view window_label, std::string_view command) const {
    if (!command.starts_with(host_command_prefix) || !matches_glob(window_pattern, window_label))
        return false;
    command.remove_prefix(host_command_prefix.size());
    const auto bar = command.find('|');
    if (bar == std::string_view::npos) return false;
    const auto grant = std::ranges::find(allowed, command.substr(0, bar), &ComponentGrant::component);
    return grant != allowed.end() && lists_word(grant->commands, command.substr(bar + 1));
}

}  // namespace trevale::host
