/*
 * Goes through a parsed settings tree, removes or resets names it does not recognise, and builds
 * one warning about them. trim_future_schema_items edits the tree in place and hands a single
 * CompatTrims to its helpers, which record a line for each ignored item and whether saving keeps
 * or replaces it. notice_text later joins those lines, and the kept and replaced counts choose its
 * closing sentence.
 */
#include "core/store/compat_trims.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "core/config/config.hpp"
#include "core/config/notices.hpp"
#include "core/store/legacy_keys.hpp"
#include "core/store/record_traits.hpp"
#include "core/store/value.hpp"

namespace trevale {
namespace {

using OnSave = CompatTrims::OnSave;

template <class Variant>
bool is_kind_of(std::string_view kind) {
    return std::ranges::find(kind_names<Variant>, kind) != kind_names<Variant>.end();
}

// Empty when there is no such list.
template <class... Keys>
std::span<Value> elements_at(Value& tree, const Keys&... keys) {
    // The span views the list inside the tree, so it holds only while that list is not resized.
    auto* list = find_as<Value::List>(tree, keys...);
    return list ? std::span(*list) : std::span<Value>();
}

template <class Enum>
void reset_unknown_name(std::string* name, std::string_view key, Enum fallback, CompatTrims& trims) {
    // A null name means that the look-up found no text, and then there is nothing to reset.
    if (!name || enum_from_name<Enum>(*name)) return;
    // Recorded before the assignment below, because the message quotes the old name.
    trims.record(fmt::format("{}=\"{}\" desconhecido; usando \"{}\"", key, *name, enum_name(fallback)),
                 OnSave::Replaced);
    *name = enum_name(fallback);
}

void trim_hotkeys(Value::Table* hotkeys, CompatTrims& trims) {
    if (!hotkeys) return;
    std::erase_if(*hotkeys, [&trims](const Value::Entry& entry) {
        // Names of earlier versions' shortcuts count as known, so they stay in the tree without a
        // warning.
        if (is_known_hotkey_slot(entry.key)) return false;
        trims.record(fmt::format("bindings.hotkeys.\"{}\" desconhecido; atalho ignorado", entry.key),
                     OnSave::Kept);
        return true;
    });
}

void trim_controller_map(Value::Table* bindings, std::string_view name, CompatTrims& trims) {
    if (!bindings) return;
    std::erase_if(*bindings, [&](const Value::Entry& entry) {
        // The reason doubles as the decision: none keeps the entry, and any text removes it and
        // goes into the message.
        const auto reason = unknown_binding_reason(entry.key, entry.value);
        if (!reason) return false;
        trims.record(fmt::format("bindings.{}.\"{}\" ignorado ({})", name, entry.key, *reason), OnSave::Kept);
        return true;
    });
}

void trim_composite_steps(Value& composite, CompatTrims& trims) {
    auto* steps = find_as<Value::List>(composite, "steps");
    if (!steps) return;
    const auto* id = find_as<std::int64_t>(composite, "id");
    // The id only serves the message, so a composite without an integer id is still trimmed and
    // shown as "?".
    const auto id_text = id ? std::to_string(*id) : "?";
    Value::List known;
    for (std::size_t index = 0; index < steps->size(); ++index) {
        auto& step = (*steps)[index];
        const auto* kind = find_as<std::string>(step, kind_key);
        // A step without a textual kind is kept here; only a kind that is present and unknown
        // drops the step.
        if (!kind || is_kind_of<CompositeStep>(*kind)) {
            known.push_back(std::move(step));
        } else {
            // The index counts positions in the original list: if steps 1 and 2 of four are
            // dropped, they are reported as 1 and 2 although the list shrinks.
            trims.record(
                fmt::format("composite_actions[{}].steps[{}] com \"kind\" desconhecido; passo ignorado",
                            id_text, index),
                OnSave::Replaced);
        }
    }
    *steps = std::move(known);
}

std::string_view closing_sentence(const CompatTrims& trims) {
    // With three items, 0 replaced says that all stay in the file, 3 that all are replaced, and 1
    // or 2 gives the mixed sentence at the end.
    if (trims.replaced_on_save == 0) {
        return ". Eles continuam no arquivo e valem de novo numa versão que os entenda; salvar por aqui não "
               "os apaga.";
    }
    if (trims.replaced_on_save == trims.total()) {
        return ". Salvar por aqui os substitui, no arquivo, pela configuração em uso.";
    }
    return ". Os atalhos e botões ignorados continuam no arquivo; salvar por aqui substitui os demais itens "
           "pela configuração em uso.";
}

}  // namespace

void CompatTrims::record(std::string item, OnSave on_save) {
    // Counted before the limit is applied, so that this number stays comparable with total(),
    // which includes unlisted items.
    if (on_save == OnSave::Replaced) ++replaced_on_save;
    if (listed.size() < max_listed) {
        listed.push_back(std::move(item));
    } else {
        // Of 70 items, 64 are listed and 6 are only counted here, which bounds the length of the
        // warning.
        ++further;
    }
}

std::optional<std::string> CompatTrims::notice_text() const {
    if (!any()) return std::nullopt;
    // A copy, since total() counts the listed items and the extra line must not become one of
    // them.
    auto items = listed;
    if (further != 0) items.push_back(fmt::format("e mais {} item(ns)", further));
    return fmt::format(
        "{}o arquivo foi criado por uma versão mais nova; {} item(ns) ignorado(s) sem quebrar o carregamento "
        "({}){}",
        future_schema_prefix, total(), fmt::join(items, "; "), closing_sentence(*this));
}

std::optional<std::string> unknown_binding_reason(const std::string& button, const Value& action) {
    if (!parse_controller_button(button)) return "botão desconhecido";
    const auto* kind = find_as<std::string>(action, kind_key);
    // Stricter than for composite steps: a binding without a kind is given a reason, and
    // trim_controller_map removes it.
    if (!kind) return "ação sem \"kind\"";
    if (!is_kind_of<ControllerAction>(*kind)) return fmt::format("tipo de ação \"{}\" desconhecido", *kind);
    return std::nullopt;
}

bool is_known_hotkey_slot(const std::string& name) {
    return enum_from_name<HotkeySlot>(name) || is_former_hotkey_slot(name);
}

CompatTrims trim_future_schema_items(Value& root) {
    CompatTrims trims;
    reset_unknown_name(find_as<std::string>(root, "general", "active_mode"), "general.active_mode",
                       MacroMode::SimpleCombo, trims);
    trim_hotkeys(find_as<Value::Table>(root, "bindings", "hotkeys"), trims);
    trim_controller_map(find_as<Value::Table>(root, "bindings", "global_actions"), "global_actions", trims);
    for (const auto mode : enum_names<MacroMode>) {
        trim_controller_map(find_as<Value::Table>(root, "bindings", "mode_actions", mode), mode, trims);
    }
    // The trims change what is inside the elements and never the list being walked, so the span
    // stays valid.
    for (auto& composite : elements_at(root, "composite_actions")) trim_composite_steps(composite, trims);
    // A missing list gives an empty span, so the loops simply do not run for a file without
    // profiles or trios.
    for (auto& profile : elements_at(root, "rotations", "profiles_15")) {
        for (auto& trio : elements_at(profile, "trios")) {
            reset_unknown_name(find_as<std::string>(trio, "guest_skill", "from_position"),
                               "guest_skill.from_position", GuestPosition15::Middle, trims);
        }
    }
    return trims;
}

}  // namespace trevale
