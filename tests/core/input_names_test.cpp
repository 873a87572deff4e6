/*
 * Checks how keys, key chords, hotkeys and controller buttons are read from text and written back.
 * Loops over whole enumerations prove that a name or code leads back to the value it came from,
 * while tables of text and expected result fix the aliases, the one written form and the messages
 * for refused text.
 */
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "core/controller_button.hpp"
#include "core/hotkey.hpp"
#include "core/keys.hpp"

namespace trevale {
namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// What a text is written back as, or the message it is refused with.
std::string outcome(const auto& parsed) {
    // Value and error both end up as a string, so accepted and refused texts can share one table.
    return parsed ? to_string(*parsed) : to_string(parsed.error());
}

TEST(Keys, EveryKeyComesBackFromItsNameAndItsVirtualKey) {
    std::set<std::uint16_t> virtual_keys;
    // The cast relies on the enumerators running from 0 to key_count - 1 without gaps.
    for (std::size_t code = 0; code < key_count; ++code) {
        const auto key = static_cast<KeyCode>(code);
        EXPECT_EQ(parse_key_name(key_name(key)).value(), key);
        EXPECT_EQ(vk_to_key_code(key_code_to_vk(key)), key);
        virtual_keys.insert(key_code_to_vk(key));
    }
    // Codes above 0xFF are tried too, so a lookup that kept just the low byte would fail: 0x141
    // must give no key, although 0x41 gives A.
    for (std::uint16_t vk = 0; vk < 0x200; ++vk) {
        EXPECT_EQ(vk_to_key_code(vk).has_value(), virtual_keys.contains(vk)) << vk;
    }
}

// A round trip also passes when both directions are shifted alike, so these pairs pin keys to the
// fixed Windows values.
TEST(Keys, EnumeratorsLineUpWithWindowsVirtualKeys) {
    using enum KeyCode;
    for (const auto& [key, vk] : {std::pair{A, 0x41},
                                  {Z, 0x5A},
                                  {Digit0, 0x30},
                                  {F12, 0x7B},
                                  {Enter, 0x0D},
                                  {PageUp, 0x21},
                                  {Down, 0x28},
                                  {Left, 0x25},
                                  {Equal, 0xBB},
                                  {Backslash, 0xDC},
                                  {Grave, 0xC0},
                                  {Numpad9, 0x69}}) {
        EXPECT_EQ(key_code_to_vk(key), vk) << key_name(key);
    }
}

TEST(KeyChords, AreReadLenientlyAndWrittenInOneForm) {
    // Modifiers may come in another order or twice, and leave as Ctrl, Alt, Shift. Case is ignored
    // for ASCII letters but not for Ç, so "Espaço" is read and "ESPAÇO" refused. A refusal quotes
    // the trimmed text, cut down to 'Foo' in "Ctrl+ Foo", where the modifier was understood.
    for (const auto& [text, expected] : Cases{
             {"\u00A0 Alt + Tab\t", "Alt+Tab"},
             {"shift+alt+CONTROL+f5", "Ctrl+Alt+Shift+F5"},
             {"ctrl+ctrl+a", "Ctrl+A"},
             {"Shift+=", "Shift+Equal"},
             {"\\", "Backslash"},
             {"Espaço", "Space"},
             {"ESCAPE", "Esc"},
             {"digit7", "7"},
             {"num3", "Numpad3"},
             {"ESPAÇO", "tecla desconhecida: 'ESPAÇO'"},
             {"  ", "tecla desconhecida: ''"},
             {"ctrl", "tecla desconhecida: 'ctrl'"},
             {" Ctrl+ ", "tecla desconhecida: 'Ctrl+'"},
             {"Ctrl++A", "tecla desconhecida: 'Ctrl++A'"},
             {"Win+A", "tecla desconhecida: 'Win+A'"},
             {"Ctrl+ Foo", "tecla desconhecida: 'Foo'"},
             {"Mouse4", "tecla desconhecida: 'Mouse4'"},
         }) {
        EXPECT_EQ(outcome(parse_key_chord(text)), expected) << text;
    }
    EXPECT_EQ(outcome(parse_key_name("")), "tecla desconhecida: ''");
}

TEST(Hotkeys, TakeAKeyOrAnExtraMouseButton) {
    // Mouse buttons are valid here, though a key chord refuses "Mouse4". "X2" is a button, while a
    // lone "x" stays the letter key.
    for (const auto& [text, expected] : Cases{
             {"ctrl+mouse4", "Ctrl+XButton1"},
             {"X2", "XButton2"},
             {"MouseMiddle", "MButton"},
             {"mbutton", "MButton"},
             {"Alt+x", "Alt+X"},
             {"", "atalho inválido: ''"},
             {"Ctrl+Foo", "atalho inválido: 'Foo'"},
             {"Win+A", "atalho inválido: 'Win+A'"},
         }) {
        EXPECT_EQ(outcome(parse_hotkey(text)), expected) << text;
    }
    // The label is wording for the player and differs from the written form, which is
    // "Ctrl+XButton1" for this hotkey.
    EXPECT_EQ(hotkey_label(parse_hotkey("Ctrl+Mouse4").value()), "Ctrl+Mouse lateral 1");
    EXPECT_EQ(hotkey_label(parse_hotkey("Shift+escape").value()), "Shift+Esc");
}

TEST(ControllerButtons, ComeBackFromTheirNamesAndAliases) {
    for (const ControllerButton button : controller_buttons) {
        EXPECT_EQ(parse_controller_button(name(button)).value(), button);
    }
    // Aliases ignore case and outer spaces, but an underscore is not skipped over.
    for (const auto& [text, expected] : Cases{
             {" lsright ", "LeftStickRight"},
             {"LeftShoulder", "LB"},
             {"rightthumb", "RS"},
             {"cima", "DpadUp"},
             {"dpad_up", "botão de controle desconhecido: 'dpad_up'"},
             {"", "botão de controle desconhecido: ''"},
         }) {
        EXPECT_EQ(outcome(parse_controller_button(text)), expected) << text;
    }
    EXPECT_EQ(label(ControllerButton::Rt), "RT");
    EXPECT_EQ(label(ControllerButton::RightStickLeft), "analógico dir. esquerda");
}

}  // namespace
}  // namespace trevale
