#include "core/store/toml_edit.hpp"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/store/toml_writer.hpp"

namespace trevale {
namespace {

KeyPath child_path(KeyPath path, const std::string& key) {
    path.push_back(key);
    return path;
}

bool is_within(const KeyPath& path, const KeyPath& ancestor) {
    return path.size() >= ancestor.size() && std::equal(ancestor.begin(), ancestor.end(), path.begin());
}

bool both_tables(const Value& first, const Value& second) {
    return first.as<Value::Table>() && second.as<Value::Table>();
}

bool is_empty_list(const Value& value) {
    const auto* list = value.as<Value::List>();
    return list && list->empty();
}

// Changes to a text, collected against its original offsets and applied together.
class Splices {
public:
    explicit Splices(std::string_view text) : text_(text) {
        const auto first_end = text.find('\n');
        uses_crlf_ = first_end != std::string_view::npos && text.substr(0, first_end).ends_with('\r');
    }

    // Where several changes start at one offset they land in this order, so that new lines stay in the
    // section they were meant for.
    enum class Kind { WithinLine, Lines, Sections };

    void add(TextSpan replaced, std::string text, Kind kind = Kind::WithinLine) {
        splices_.push_back({replaced, kind, std::move(text)});
    }

    void insert(std::size_t offset, std::string text, Kind kind) {
        add({offset, offset}, std::move(text), kind);
    }

    // Removals may overlap.
    void remove(TextSpan span) { add(span, {}); }

    std::string apply() {
        std::ranges::stable_sort(splices_, {}, [](const Splice& splice) {
            return std::tuple(splice.replaced.begin, splice.replaced.end, splice.kind);
        });
        std::string out;
        std::size_t copied = 0;
        for (const auto& [replaced, kind, text] : splices_) {
            if (replaced.begin > copied) out += text_.substr(copied, replaced.begin - copied);
            copied = std::max(copied, replaced.end);
            const bool is_first = out.size() == content_start(out);
            if (kind != Kind::WithinLine && !is_first && !out.ends_with('\n')) append(out, "\n");
            append(out, is_first && text.starts_with('\n') ? text.substr(1) : text);
        }
        return out += text_.substr(copied);
    }

private:
    struct Splice {
        TextSpan replaced;
        Kind kind;
        std::string text;
    };

    void append(std::string& out, std::string_view text) const {
        for (const char c : text) {
            if (c == '\n' && uses_crlf_) out += '\r';
            out += c;
        }
    }

    std::string_view text_;
    bool uses_crlf_ = false;
    std::vector<Splice> splices_;
};

// Questions about where things stand in a parsed text.
class Layout {
public:
    Layout(std::string_view text, const TomlDocument& document)
        : text_(text), statements_(document.statements) {}

    std::string_view text() const { return text_; }
    std::span<const TomlStatement> statements() const { return statements_; }

    // The first statement that names the item itself.
    const TomlStatement* statement_of(const KeyPath& path) const {
        const auto found = std::ranges::find(statements_, path, &TomlStatement::path);
        return found == statements_.end() ? nullptr : &*found;
    }

    // The statement that spells the item's whole value after an equals sign.
    const TomlStatement* assignment_of(const KeyPath& path) const {
        const auto* statement = statement_of(path);
        return statement && !statement->is_header ? statement : nullptr;
    }

    // The table's last assignment, under its own header, between its own braces or through a dotted key. A
    // table with a header of its own takes new keys there, even where the parser let a dotted key from above
    // reach into it too: more keys spelled that way would make the header a redefinition.
    const TomlStatement* last_assignment_in(const KeyPath& table) const {
        const auto* own = statement_of(table);
        const std::size_t least_inherited = own && own->is_header ? table.size() : 0;
        const TomlStatement* last = nullptr;
        for (const auto& statement : statements_) {
            if (!statement.is_header && statement.inherited_keys >= least_inherited &&
                statement.inherited_keys <= table.size() && statement.path.size() > table.size() &&
                is_within(statement.path, table)) {
                last = &statement;
            }
        }
        return last;
    }

    // The end of the last line between the header that the statement stands under and the next one.
    std::size_t section_end(const TomlStatement& statement) const {
        auto end = statement.span.end;
        for (const auto& next : after(statement)) {
            if (next.is_header) break;
            end = std::max(end, next.span.end);
        }
        return end;
    }

    // The end of the last section in which the table appears.
    std::size_t end_of_table(const KeyPath& table) const {
        if (table.empty()) return text_.size();
        const TomlStatement* last = nullptr;
        for (const auto& statement : statements_) {
            if (!statement.is_inline && is_within(statement.path, table)) last = &statement;
        }
        return last ? section_end(*last) : text_.size();
    }

    // The start of the table's first header, or of the comment written directly above it.
    std::size_t start_of_table(const KeyPath& table) const {
        std::size_t floor = content_start(text_);
        for (const auto& statement : statements_) {
            if (statement.is_header && is_within(statement.path, table)) {
                auto start = statement.span.begin;
                while (start > floor && line_before(start).contains('#')) start -= line_before(start).size();
                return start;
            }
            floor = std::max(floor, statement.span.end);
        }
        return text_.size();
    }

    // The offset itself, or the start of the empty line that ends there.
    std::size_t before_empty_line(std::size_t offset) const {
        const auto line = line_before(offset);
        return line == "\n" || line == "\r\n" ? offset - line.size() : offset;
    }

    std::span<const TomlStatement> after(const TomlStatement& statement) const {
        return statements_.subspan(static_cast<std::size_t>(&statement - statements_.data()) + 1);
    }

private:
    std::string_view line_before(std::size_t offset) const {
        const auto before = text_.substr(0, offset).substr(content_start(text_));
        return before.size() < 2 ? before : before.substr(before.rfind('\n', before.size() - 2) + 1);
    }

    std::string_view text_;
    std::span<const TomlStatement> statements_;
};

// The first pass takes out what is obsolete and what cannot take its new value where it stands. That may make
// a table vanish that had no header of its own, so the text is parsed again before anything is added.
class RemovalPass {
public:
    RemovalPass(Layout layout, const IsObsolete& is_obsolete)
        : layout_(layout), is_obsolete_(is_obsolete), splices_(layout.text()) {}

    std::string run(const Value& existing, const Value& wanted) {
        collect({}, existing, wanted);
        for (const auto& statement : layout_.statements()) {
            if (is_doomed(statement)) remove(statement);
        }
        return splices_.apply();
    }

private:
    void collect(const KeyPath& table, const Value& existing, const Value& wanted) {
        for (const auto& [key, old_value] : *existing.as<Value::Table>()) {
            auto path = child_path(table, key);
            const auto* new_value = wanted.find(key);
            if (new_value && both_tables(old_value, *new_value)) {
                collect(path, old_value, *new_value);
            } else if (new_value ? must_move(path, old_value, *new_value) : is_obsolete_(path, old_value)) {
                if (new_value) keep_comment(path);
                doomed_.push_back(std::move(path));
            }
        }
    }

    bool must_move(const KeyPath& path, const Value& old_value, const Value& new_value) const {
        const bool wants_sections = new_value.as<Value::List>() && is_toml_section(new_value);
        // An empty list is the only way to write no sections; it says nothing of the writer's taste.
        if (const auto* assignment = layout_.assignment_of(path)) {
            return wants_sections && is_empty_list(old_value) && !assignment->is_inline;
        }
        return !wants_sections || !old_value.as<Value::List>();
    }

    // The setting lives on elsewhere, so the comment beside it is not thrown away with its line.
    void keep_comment(const KeyPath& path) {
        const auto* assignment = layout_.assignment_of(path);
        if (!assignment || assignment->is_inline) return;
        const auto comment = layout_.text().find('#', assignment->value.end);
        if (comment >= assignment->span.end) return;
        auto line = layout_.text().substr(comment, assignment->span.end - comment);
        line = line.substr(0, line.find_first_of("\r\n"));
        splices_.insert(assignment->span.begin, fmt::format("{}\n", line), Splices::Kind::Lines);
    }

    bool is_doomed(const TomlStatement& statement) const {
        return std::ranges::any_of(doomed_,
                                   [&](const KeyPath& path) { return is_within(statement.path, path); });
    }

    void remove(const TomlStatement& statement) {
        if (statement.is_header) {
            splices_.remove(
                {layout_.before_empty_line(statement.span.begin), layout_.section_end(statement)});
        } else {
            splices_.remove(statement.is_inline ? with_comma(statement) : statement.span);
        }
    }

    // An entry of an inline table goes with the comma after it, or with the one before it when no entry after
    // it stays: TOML allows no trailing comma there.
    TextSpan with_comma(const TomlStatement& entry) const {
        const auto text = layout_.text();
        const auto [begin, end] = entry.span;
        for (const auto& next : layout_.after(entry)) {
            if (!next.is_inline || next.inherited_keys < entry.inherited_keys) break;
            if (next.inherited_keys == entry.inherited_keys && !is_doomed(next)) {
                return {begin, text.find_first_not_of(" \t,", end)};
            }
        }
        return {text.find_last_not_of(" \t,", begin - 1) + 1, end};
    }

    Layout layout_;
    const IsObsolete& is_obsolete_;
    Splices splices_;
    std::vector<KeyPath> doomed_;
};

// The second pass writes changed values over the old ones and adds what the text lacks.
class UpdatePass {
public:
    explicit UpdatePass(Layout layout) : layout_(layout), splices_(layout.text()) {}

    std::string run(const Value& existing, const Value& wanted) {
        update({}, existing, wanted);
        return splices_.apply();
    }

private:
    void update(const KeyPath& table, const Value& existing, const Value& wanted) {
        const auto* last = layout_.last_assignment_in(table);
        const bool is_inline = layout_.assignment_of(table) || (last && last->is_inline);
        Value::Table assignments;
        for (const auto& [key, value] : *wanted.as<Value::Table>()) {
            if (!existing.find(key) && (is_inline || !is_toml_section(value)))
                assignments.push_back({key, value});
        }
        if (is_inline) {
            add_inline(table, last, assignments);
        } else if (!assignments.empty()) {
            add_lines(table, last, assignments);
        }

        std::string sections;
        for (const auto& [key, value] : *wanted.as<Value::Table>()) {
            const auto path = child_path(table, key);
            const auto* old_value = existing.find(key);
            if (!old_value) {
                if (!is_inline && is_toml_section(value)) sections += toml_sections(path, value);
            } else if (both_tables(*old_value, value)) {
                update(path, *old_value, value);
            } else if (*old_value != value) {
                replace(path, value);
            }
        }
        if (!sections.empty())
            splices_.insert(layout_.end_of_table(table), sections, Splices::Kind::Sections);
    }

    // The key as it has to be spelled beside `neighbour`, which may reach the table through a dotted key.
    static std::string key_beside(const TomlStatement* neighbour, const KeyPath& table,
                                  const std::string& key) {
        const auto path = child_path(table, key);
        return toml_key(std::span(path).subspan(neighbour ? neighbour->inherited_keys : table.size()));
    }

    void add_inline(const KeyPath& table, const TomlStatement* last, const Value::Table& entries) {
        if (entries.empty()) return;
        if (!last) {
            splices_.add(layout_.assignment_of(table)->value, toml_inline(Value(entries)));
            return;
        }
        std::string text;
        for (const auto& [key, value] : entries) {
            text += fmt::format(", {} = {}", key_beside(last, table, key), toml_inline(value));
        }
        splices_.insert(last->span.end, text, Splices::Kind::WithinLine);
    }

    void add_lines(const KeyPath& table, const TomlStatement* last, const Value::Table& entries) {
        std::string lines;
        for (const auto& [key, value] : entries) {
            lines += fmt::format("{} = {}\n", key_beside(last, table, key), toml_value(value));
        }
        if (const auto* neighbour = last ? last : layout_.statement_of(table)) {
            splices_.insert(neighbour->span.end, lines, Splices::Kind::Lines);
        } else if (table.empty()) {
            const auto start = layout_.start_of_table(table);
            splices_.insert(start, start < layout_.text().size() ? lines + '\n' : lines,
                            Splices::Kind::Lines);
        } else {
            splices_.insert(layout_.start_of_table(table), fmt::format("[{}]\n{}\n", toml_key(table), lines),
                            Splices::Kind::Sections);
        }
    }

    void replace(const KeyPath& path, const Value& value) {
        if (const auto* assignment = layout_.assignment_of(path)) {
            splices_.add(assignment->value, assignment->is_inline ? toml_inline(value) : toml_value(value));
            return;
        }
        // An array of tables, whose sections may lie scattered. The new ones take the place of the first.
        const auto* first = layout_.statement_of(path);
        splices_.add({first->span.begin, layout_.section_end(*first)}, toml_sections(path, value).substr(1));
        for (const auto& next : layout_.after(*first)) {
            if (next.is_header && is_within(next.path, path)) {
                splices_.remove({layout_.before_empty_line(next.span.begin), layout_.section_end(next)});
            }
        }
    }

    Layout layout_;
    Splices splices_;
};

}  // namespace

std::optional<std::string> edit_toml(std::string_view text, const Value& wanted,
                                     const IsObsolete& is_obsolete) {
    const auto original = parse_toml(text);
    if (!original) return std::nullopt;
    auto pruned = RemovalPass(Layout(text, *original), is_obsolete).run(original->root, wanted);
    const auto remaining = parse_toml(pruned);
    // Giving nothing would pass the text off as not TOML, and so as not worth keeping.
    if (!remaining) return pruned;
    return UpdatePass(Layout(pruned, *remaining)).run(remaining->root, wanted);
}

}  // namespace trevale
