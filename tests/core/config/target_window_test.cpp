/*
 * Checks how well a window fits the configured title, program and class. A program or class that
 * is set but does not match rules the window out. The title only adds points, and a window without
 * any points gets no score.
 */
#include "core/config/target_window.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

TEST(TargetWindow, ScoresAWindowAgainstTheCriteria) {
    struct Case {
        const char* why;
        TargetWindowConfig criteria;
        WindowInfo window;
        std::optional<int> score;
    };
    const std::string path = R"(C:\Jogos\GAME.EXE)";
    // A matching program gives 4 points, a class 2, an equal title 4, and a title contained in the
    // other 3. Equality ignores only ASCII case, so the accented title gets 3. A full match is 4 +
    // 4 + 2 = 10.
    for (const auto& [why, criteria, window, score] : std::initializer_list<Case>{
             {"nothing set", {"  ", "", ""}, {"  ", path, "Wnd"}, {}},
             {"file name", {"", " game.exe ", ""}, {"", path, ""}, 4},
             {"part of a file name", {"", "me.exe", ""}, {"", path, ""}, {}},
             {"whole path", {"", R"(c:\jogos\game.exe)", ""}, {"", path, ""}, 4},
             {"other separator", {"", "C:/Jogos/game.exe", ""}, {"", path, ""}, {}},
             {"unknown path", {"Game", "game.exe", ""}, {"Game", "", ""}, {}},
             {"class", {"", "", "wnd"}, {"", "", "Wnd"}, 2},
             {"wrong class", {"Game", "game.exe", "Wnd"}, {"Game", path, "Wnd "}, {}},
             {"equal title", {"Game", "", ""}, {"GAME", "", ""}, 4},
             {"longer title", {"Game", "", ""}, {"My game - Client", "", ""}, 3},
             {"shorter title", {"Game", "", ""}, {" Gam ", "", ""}, 3},
             {"accented title", {"écran", "", ""}, {"ÉCRAN", "", ""}, 3},
             {"blank title", {"My Game", "", ""}, {" ", "", ""}, {}},
             {"other title alone", {"Game", "", ""}, {"Notes", "", ""}, {}},
             {"other title, right program", {"Game", "game.exe", ""}, {"Notes", path, ""}, 4},
             {"everything", {"Game", "game.exe", "Wnd"}, {"Game", path, "Wnd"}, 10},
         }) {
        EXPECT_EQ(std::optional<int>(criteria.match_score(window)), score) << why;
    }
}

TEST(TargetWindow, BlankCriteriaAreNotSet) {
    // The ideographic space U+3000 counts as blank too, like spaces and tabs.
    EXPECT_FALSE((TargetWindowConfig{"   ", "\t", "\u3000"}.is_set()));
    EXPECT_TRUE((TargetWindowConfig{"", "", "Wnd"}.is_set()));
}

}  // namespace
}  // namespace trevale
