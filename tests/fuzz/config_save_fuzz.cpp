// Any configuration can be saved over any text, without harm to what the text holds beyond the settings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/store/config_toml.hpp"
#include "core/store/config_value.hpp"
#include "core/store/legacy_keys.hpp"
#include "core/store/toml_parser.hpp"
#include "tests/support/portable/random_config.hpp"

namespace trevale {
namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "not true: %s\n", what);
    std::abort();
}

// Whether the path leaves the written settings at a key of a table that both trees have. Bindings and legacy
// keys do too, but those may be removed.
bool is_unknown(const KeyPath& path, const Value* file, const Value* settings) {
    if (path[0] == "bindings" || (path.size() >= 2 && is_legacy_key(std::span(path).first(2)))) return false;
    for (const auto& key : path) {
        if (!file->as<Value::Table>() || !settings->as<Value::Table>()) return false;
        file = file->find(key);
        settings = settings->find(key);
        if (!settings) return true;
    }
    return false;
}

// The text of the statements that the program knows nothing of, comments at their ends included.
std::vector<std::string_view> unknown_statements(std::string_view text, const Value& settings) {
    std::vector<std::string_view> found;
    const auto document = parse_toml(text);
    for (const auto& statement : document.value().statements) {
        const auto lines = text.substr(statement.span.begin, statement.span.end - statement.span.begin);
        if (is_unknown(statement.path, &document->root, &settings))
            found.push_back(lines.substr(0, lines.find_last_not_of("\r\n") + 1));
    }
    return found;
}

void save_over(std::string_view text, const Config& config) {
    const auto saved = carry_over_unknown_items(text, config);
    require(saved.has_value(), "the saved text reads back");
    require(carry_over_unknown_items(*saved, config) == saved, "a second save changes nothing");
    const auto settings = config_to_value(config);
    require(unknown_statements(text, settings) == unknown_statements(*saved, settings), "unknown items stay");
}

}  // namespace
}  // namespace trevale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevale;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!parse_toml(text)) return 0;
    const auto seed = std::hash<std::string_view>{}(text);
    const auto loaded = parse_config_text(text);
    save_over(text, loaded && seed % 2 == 0 ? loaded->config : test::RandomConfig(seed).any());
    return 0;
}
