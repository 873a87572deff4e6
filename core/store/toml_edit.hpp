#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/toml_parser.hpp"
#include "core/store/value.hpp"

namespace trevale {

// Asked about each item that a table of the text has and the same table of the wanted tree lacks.
using IsObsolete = std::function<bool(const KeyPath& path, const Value& value)>;

// Changes as little of `text` as it takes to hold the `wanted` table. Tables are merged key by key, however
// they are spelled; lists are replaced whole when they differ. Comments, order, layout and all items that are
// neither wanted nor obsolete stay byte for byte. Gives nothing when the text is not TOML.
// A freak layout can come out broken, so read the result back before relying on it.
std::optional<std::string> edit_toml(std::string_view text, const Value& wanted,
                                     const IsObsolete& is_obsolete);

}  // namespace trevale
