/*
 * Scores how well a window fits the configured executable, class and title. Blank criteria are
 * skipped; a wrong executable or class rules the window out at once, while a title can only add
 * points. The points add up, so a caller can compare windows by their score.
 */
#include "core/config/target_window.hpp"

#include <string_view>

#include "base/text.hpp"

namespace trevale {
namespace {

// The class alone gives the lowest score, 2, and a full match gives 4 + 2 + 4 = 10, so the sum
// fits the uint8_t that match_score returns.
constexpr int executable_points = 4;
constexpr int class_points = 2;
constexpr int equal_title_points = 4;
constexpr int similar_title_points = 3;

// A wanted path without a folder is compared with the file name alone.
bool executable_matches(std::string_view wanted, std::string_view path) {
    constexpr std::string_view separators = "\\/";
    const bool names_folder = wanted.find_first_of(separators) != std::string_view::npos;
    const auto last_separator = path.find_last_of(separators);
    if (!names_folder && last_separator != std::string_view::npos) path.remove_prefix(last_separator + 1);
    return equals_ignore_ascii_case(wanted, path);
}

int title_points(std::string_view wanted, std::string_view title) {
    if (equals_ignore_ascii_case(wanted, title)) return equal_title_points;
    const std::string lower_wanted = unicode_lower(wanted);
    const std::string lower_title = unicode_lower(trim(title));
    // Either title may contain the other. An empty window title is left out because any text
    // contains the empty string and would pass as similar.
    const bool similar =
        lower_title.contains(lower_wanted) || (!lower_title.empty() && lower_wanted.contains(lower_title));
    return similar ? similar_title_points : 0;
}

}  // namespace

bool TargetWindowConfig::is_set() const {
    return !trim(title).empty() || !trim(executable_path).empty() || !trim(class_name).empty();
}

std::optional<std::uint8_t> TargetWindowConfig::match_score(const WindowInfo& window) const {
    int score = 0;
    if (const auto wanted = trim(executable_path); !wanted.empty()) {
        if (!executable_matches(wanted, window.executable_path)) return std::nullopt;
        score += executable_points;
    }
    if (const auto wanted = trim(class_name); !wanted.empty()) {
        if (!equals_ignore_ascii_case(wanted, window.class_name)) return std::nullopt;
        score += class_points;
    }
    // The game changes its title as it runs, so a title only ranks windows that passed another test.
    if (const auto wanted = trim(title); !wanted.empty()) score += title_points(wanted, window.title);

    // Zero remains when each criterion is blank, or when the title is the only one set and does
    // not match.
    if (score == 0) return std::nullopt;
    return static_cast<std::uint8_t>(score);
}

}  // namespace trevale
