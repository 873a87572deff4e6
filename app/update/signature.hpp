#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace trevale {

// Checks a minisign signature over `data`, in its prehashed or its legacy form, and the one over its
// trusted comment. `signature` and `public_key` are the whole files that minisign writes, in Base64.
std::expected<void, std::string> verify_signature(std::string_view data, std::string_view signature,
                                                  std::string_view public_key);

}  // namespace trevale
