/*
 * Gives hand-laid COM method tables their common base: the three IUnknown entries, a reporting
 * function for slots that nobody listed, and the checks on thread and reference count. An
 * Interface fills its whole table with reporting functions first and then overwrites slots 0 to 2
 * and the listed ones. The count covers the program's references alone, and reaching zero frees
 * nothing; deletion goes through retire().
 */
#include "tools/webview_runtime/object_win.hpp"

#include <algorithm>
#include <deque>

#include "tools/webview_runtime/relay_win.hpp"

namespace trevale::stand_in {
namespace {

constexpr std::size_t retired_kept = 1024;

GUID parse_iid(const wchar_t* text) {
    GUID iid{};
    IIDFromString((L"{" + std::wstring(text) + L"}").c_str(), &iid);
    return iid;
}

HRESULT query_interface(Object* self, REFIID wanted, Object** result) {
    self->check_call();
    if (wanted == __uuidof(IUnknown) || std::ranges::count(self->type.iids, wanted) > 0) {
        *result = Object::give(self);
        return S_OK;
    }
    report_violation(std::string(self->type.name) + " was asked for an interface that it does not have");
    *result = nullptr;
    return E_NOINTERFACE;
}

ULONG add_reference(Object* self) {
    self->check_call();
    return static_cast<ULONG>(++self->references);
}

ULONG release(Object* self) {
    self->check_call();
    // A lent argument passes check_call with a count of 0, so this test is what catches a release
    // without an AddRef before it: the count goes to -1.
    if (--self->references < 0) report_violation(std::string(self->type.name) + " was released too often");
    return static_cast<ULONG>(self->references);
}

template <std::size_t Slot>
HRESULT unexpected_slot(Object* self) {
    report_violation(std::string(self->type.name) + " was called at slot " + std::to_string(Slot));
    return E_NOTIMPL;
}

template <std::size_t... Slots>
std::array<void*, Interface::max_slots> unexpected_slots(std::index_sequence<Slots...>) {
    return {reinterpret_cast<void*>(&unexpected_slot<Slots>)...};
}

}  // namespace

Interface::Interface(const char* interface_name, std::initializer_list<const wchar_t*> identifiers,
                     std::initializer_list<std::pair<std::size_t, void*>> methods)
    : name(interface_name), slots(unexpected_slots(std::make_index_sequence<max_slots>{})) {
    for (const wchar_t* identifier : identifiers) iids.push_back(parse_iid(identifier));
    slots[0] = reinterpret_cast<void*>(&query_interface);
    slots[1] = reinterpret_cast<void*>(&add_reference);
    slots[2] = reinterpret_cast<void*>(&release);
    for (const auto& [slot, function] : methods) slots.at(slot) = function;
}

void retire(Object* object, void (*free)(Object*)) {
    static std::deque<std::pair<Object*, void (*)(Object*)>> retired;
    retired.emplace_back(object, free);
    // With 1024 kept, the 1025th retirement frees the first object.
    if (retired.size() <= retired_kept) return;
    const auto [oldest, free_oldest] = retired.front();
    retired.pop_front();
    free_oldest(oldest);
}

void Object::check_call() const {
    if (!on_apartment_thread()) report_violation(std::string(type.name) + " was called from another thread");
    if (references <= 0 && !lent) report_violation(std::string(type.name) + " was used without a reference");
}

void Object::expect_released() const {
    if (references > 0) report_violation(std::string(type.name) + " was never released");
}

Foreign::Foreign(IUnknown* object, const wchar_t* iid, std::string name) : name_(std::move(name)) {
    void* unrelated = nullptr;
    // A successful query leaves a reference in `object_`, which the destructor gives back. An
    // object that agrees to everything would pass this test alone, hence the second query for
    // IStream.
    if (object == nullptr ||
        FAILED(object->QueryInterface(parse_iid(iid), reinterpret_cast<void**>(&object_)))) {
        report_violation(name_ + " does not answer to its interface identifier");
    } else if (SUCCEEDED(object->QueryInterface(__uuidof(IStream), &unrelated))) {
        report_violation(name_ + " answers to an interface that it does not have");
    }
}

Foreign::~Foreign() {
    // Release returns the count that remains, so anything but zero means that the program still
    // holds its object.
    if (object_ != nullptr && object_->Release() != 0) report_violation(name_ + " was never released");
}

}  // namespace trevale::stand_in
