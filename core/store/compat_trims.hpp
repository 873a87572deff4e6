#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevale {

class Value;

// What loading ignored in a file that a newer version wrote.
struct CompatTrims {
    static constexpr std::size_t max_listed = 64;

    // What the next save does to an ignored item.
    enum class OnSave : std::uint8_t { Kept, Replaced };

    std::vector<std::string> listed;
    std::uint64_t further = 0;  // items beyond the listed ones
    std::uint64_t replaced_on_save = 0;

    void record(std::string item, OnSave on_save);
    std::uint64_t total() const { return listed.size() + further; }
    bool any() const { return total() != 0; }

    // The warning for the player; none when nothing was ignored.
    std::optional<std::string> notice_text() const;
};

// Removes or resets, in a parsed file, the names that this version does not know. What has the wrong shape is
// left for the reader to refuse.
CompatTrims trim_future_schema_items(Value& root);

// Why an entry of a controller map is beyond this version; none when it is understood.
std::optional<std::string> unknown_binding_reason(const std::string& button, const Value& action);

// Whether this version or an earlier one has a shortcut of this name.
bool is_known_hotkey_slot(const std::string& name);

}  // namespace trevale
