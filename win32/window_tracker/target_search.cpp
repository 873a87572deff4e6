#include "win32/window_tracker/target_search.hpp"

#include <optional>
#include <utility>

#include "win32/desktop.hpp"
#include "win32/window_tracker/window_list.hpp"

namespace trevale {
namespace {

// Among equal scores the later window wins.
std::optional<WindowInfo> best_match(const TargetWindowConfig& criteria) {
    std::optional<WindowInfo> best;
    if (!criteria.is_set()) return best;
    std::uint8_t best_score = 0;
    for (WindowInfo& window : list_top_level_windows()) {
        const auto score = criteria.match_score(window);
        if (!score || *score < best_score) continue;
        best_score = *score;
        best = std::move(window);
    }
    return best;
}

}  // namespace

TargetSearch::TargetSearch(TargetWindowConfig criteria, std::atomic<std::uint64_t>& focus_word,
                           Sender<TargetSnapshot> events)
    : focus_word_(focus_word),
      events_(std::move(events)),
      criteria_(std::move(criteria)),
      published_(PublishedTarget{TargetSnapshot::empty(), criteria_.load()}) {}

void TargetSearch::set_criteria(TargetWindowConfig criteria) {
    focus_word_ = 0;
    criteria_.store(std::move(criteria));
}

std::shared_ptr<const PublishedTarget> TargetSearch::current() const {
    auto published = published_.load();
    return published->criteria == criteria_.load() ? published : nullptr;
}

void TargetSearch::rescan() {
    const Criteria criteria = criteria_.load();
    if (auto window = best_match(*criteria)) {
        refresh_focus(std::move(*window), criteria);
    } else {
        publish_if_changed(TargetSnapshot::empty(), criteria);
    }
}

void TargetSearch::on_window_event(WindowEvent event, WindowId window, bool of_window_itself) {
    if (event != WindowEvent::Foreground && !of_window_itself) return;
    const FocusState target = published_.load()->snapshot.focus;
    const bool is_target = !target.is_missing() && target.window == window;
    switch (event) {
        case WindowEvent::Foreground: on_foreground_changed(); break;
        case WindowEvent::MinimiseStart:
        case WindowEvent::MinimiseEnd:
        case WindowEvent::LocationChange:
            if (is_target) recheck_target();
            break;
        case WindowEvent::Destroy:
            if (is_target) rescan();
            break;
        case WindowEvent::Create:
        case WindowEvent::Show:
        case WindowEvent::NameChange:
            if (is_target) on_foreground_changed();
            if (target.is_missing()) adopt_if_matching(window);
            break;
    }
}

// Null unless the current target's window is still on the screen.
std::shared_ptr<const PublishedTarget> TargetSearch::living_target() const {
    auto target = current();
    if (!target || !target->snapshot.window) return nullptr;
    const WindowId window = target->snapshot.window->id;
    return is_window(window) && is_window_visible(window) ? target : nullptr;
}

void TargetSearch::recheck_target() {
    if (const auto target = living_target()) {
        refresh_focus(*target->snapshot.window, target->criteria);
    } else {
        rescan();
    }
}

void TargetSearch::on_foreground_changed() {
    if (const auto target = living_target()) {
        const WindowInfo& known = *target->snapshot.window;
        WindowInfo window = read_window_info(known.id).value_or(known);
        if (target->criteria->match_score(window)) {
            refresh_focus(std::move(window), target->criteria);
            return;
        }
    }
    rescan();
}

void TargetSearch::adopt_if_matching(WindowId window) {
    const Criteria criteria = criteria_.load();
    // A button or a label raises these events too, and its text may well name the game.
    if (!criteria->is_set() || !is_top_level_window(window)) return;
    auto info = read_window_info(window);
    if (info && criteria->match_score(*info)) refresh_focus(std::move(*info), criteria);
}

void TargetSearch::refresh_focus(WindowInfo window, const Criteria& criteria) {
    const WindowId id = window.id;
    const bool minimised = is_window_minimised(id);
    const bool focused = !minimised && is_foreground_window(id);
    publish_if_changed({.focus = {focused ? FocusState::Kind::Focused : FocusState::Kind::Background, id},
                        .window = std::move(window),
                        .client_rect = minimised ? std::nullopt : client_rect_on_screen(id)},
                       criteria);
}

void TargetSearch::publish_if_changed(TargetSnapshot snapshot, const Criteria& criteria) {
    const auto previous = published_.load();
    const bool same_criteria = previous->criteria == criteria;
    if (same_criteria && previous->snapshot == snapshot) return;

    const bool same_target = same_criteria && previous->snapshot.focus.window == snapshot.focus.window;
    const std::uint64_t generation = previous->generation + (same_target ? 0 : 1);
    published_.store(PublishedTarget{snapshot, criteria, generation});
    focus_word_ = snapshot.focus.is_focused() && criteria_.load() == criteria ? generation + 1 : 0;
    events_.try_send(std::move(snapshot));
}

}  // namespace trevale
