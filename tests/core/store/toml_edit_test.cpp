#include "core/store/toml_edit.hpp"

#include <gtest/gtest.h>

namespace trevale {
namespace {

struct Edit {
    std::string_view what;
    std::string before;
    std::string_view wanted;  // as TOML
    std::string after;
};

// Keys that start with "old" are obsolete.
std::string edited(const std::string& text, std::string_view wanted) {
    const auto is_old = [](const KeyPath& path, const Value&) { return path.back().starts_with("old"); };
    return edit_toml(text, parse_toml(wanted).value().root, is_old).value();
}

std::string with_crlf(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Each edit must come out the same with Windows line ends and after a byte order mark.
void expect_edits(std::initializer_list<Edit> edits) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const auto& [what, before, wanted, after] : edits) {
        EXPECT_EQ(edited(before, wanted), after) << what;
        EXPECT_EQ(edited(mark + before, wanted), mark + after) << what;
        if (before.contains('\n')) {
            EXPECT_EQ(edited(with_crlf(before), wanted), with_crlf(after)) << what;
        }
    }
}

TEST(TomlEdit, ChangesValuesWhereTheyStand) {
    expect_edits({
        {"equal values keep their spelling", "a = 0x10\nb = 'x'\nc = [ # why\n  1]\n", "a=16\nb='x'\nc=[1]",
         "a = 0x10\nb = 'x'\nc = [ # why\n  1]\n"},
        {"quoted keys", "[ \"t\" ] # ç\n\t'a'  =  1  # um\n", "t.a=22",
         "[ \"t\" ] # ç\n\t'a'  =  22  # um\n"},
        {"after wide characters", "t = { \"🎮ç\" = 'ã', a = 'é', b = 1 }", "t={a='í',b=2}",
         "t = { \"🎮ç\" = 'ã', a = \"í\", b = 2 }"},
        {"at the very end", "t . a = 1", "t.a=2", "t . a = 2"},
        {"multi-line strings", "x = '''\n[t]\na = 1'''\na = \"\"\"\n# b\n\"\"\"\"\" # c\n", "a='z'",
         "x = '''\n[t]\na = 1'''\na = \"z\" # c\n"},
        {"dates and floats", "a = 1979-05-27 07:32:00 # d\nb = 1979-05-27 # e\nc = 1e3\n", "a=1\nb=2\nc=3",
         "a = 1 # d\nb = 2 # e\nc = 3\n"},
        {"a record given as an array", "p = [1, 2] # here\n", "p={x=1,y=3}", "p = { x = 1, y = 3 } # here\n"},
    });
}

TEST(TomlEdit, AddsKeysInTheSpellingOfTheirTable) {
    expect_edits({
        {"under a header", "[t]\nx = 1 # c\n\n# next\n[u]\n", "t={a=1,s={b=2}}",
         "[t]\nx = 1 # c\na = 1\n\n[t.s]\nb = 2\n\n# next\n[u]\n"},
        {"without a last line end", "# c\n[t]", "t.a=1", "# c\n[t]\na = 1\n"},
        {"by a dotted key", "[t]\ns.x = 1\ny = 2\n", "t.s={a=1,r={b=2}}",
         "[t]\ns.x = 1\ns.a = 1\ny = 2\n\n[t.s.r]\nb = 2\n"},
        {"between braces", "t = { s.x = 1, e = {}, y = 2 }\n", "t={a=1,s.b=2,e.c=3,n.d=4}",
         "t = { s.x = 1, s.b = 2, e = { c = 3 }, y = 2, a = 1, n = { d = 4 } }\n"},
        {"under a header the table lacked", "x = '''\n#'''\n# about s\n[t.s]\n", "t.a=1",
         "x = '''\n#'''\n[t]\na = 1\n\n# about s\n[t.s]\n"},
        {"above the first header", "# mine\n\n# about t\n[t]\n", "a=[]\nu.b=1",
         "# mine\n\na = []\n\n# about t\n[t]\n\n[u]\nb = 1\n"},
        {"under its own header, though a dotted key reaches in", "[t.s.a]\n[t]\ns.b.c = 1\n[t.s]\n",
         "t.s={x=1}", "[t.s.a]\n[t]\ns.b.c = 1\n[t.s]\nx = 1\n"},
    });
}

TEST(TomlEdit, RemovesObsoleteItemsHoweverSpelled) {
    expect_edits({
        {"lines", "[t]\nold = [\n1,\n] # gone\n# stays\nx = 1\nold2.a = 1\n", "t={}",
         "[t]\n# stays\nx = 1\n"},
        {"scattered sections", "[t]\n\n[t.old]\na = 1\n\n[u]\nb = 1\n\n[t.old.s]\n", "t={}",
         "[t]\n\n[u]\nb = 1\n"},
        {"inline entries", "t = { old = { a = 1 }, x = 1, old2.a = 1, y = {}, old3 = 1, old4 = { b = 2 } }",
         "t={}", "t = { x = 1, y = {} }"},
        {"all inline entries", "t = {old=1,old2=2}", "t={}", "t = {}"},
        {"all that implied a table", "x = 1\nt.old = 1\n", "t={}", "x = 1\n\n[t]\n"},
        {"not inside unknown tables", "[u]\nold = 1\n", "", "[u]\nold = 1\n"},
    });
}

TEST(TomlEdit, ReplacesListsWhole) {
    expect_edits({
        {"sections", "# list\n[[l]]\na = 1\nx = 1\n\n[u]\n\n[[l]]\n[l.s]\nb = 1\n\n# end\n",
         "l=[{a=2},{a=3}]", "# list\n[[l]]\na = 2\n\n[[l]]\na = 3\n\n[u]\n\n# end\n"},
        {"inline", "l = [{ a = 1 }] # c\n", "l=[{a=1},{a=2}]",
         "l = [\n    { a = 1 },\n    { a = 2 },\n] # c\n"},
        {"first element", "[t]\nl = [] # c\nx = 1\n", "t.l=[{a=1}]", "[t]\n# c\nx = 1\n\n[[t.l]]\na = 1\n"},
        {"last element", "[t]\nx = 1\n\n[[t.l]]\na = 1\n", "t.l=[]", "[t]\nx = 1\nl = []\n"},
    });
}

}  // namespace
}  // namespace trevale
