#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include <unknwn.h>

// Strict COM objects. Their method tables are laid out here by slot number, sharing no declaration
// with the program, so that a wrong slot or identifier on its side is caught and not mirrored.
namespace trevale::stand_in {

struct Interface {
    static constexpr std::size_t max_slots = 64;

    // Calling a slot that is not listed is a violation.
    Interface(const char* interface_name, std::initializer_list<const wchar_t*> identifiers,
              std::initializer_list<std::pair<std::size_t, void*>> methods);

    const char* name;
    std::vector<GUID> iids;
    std::array<void*, max_slots> slots;
};

// Objects outlive the program's last reference, so that a call after it is reported in place of a crash.
// Views and environments are kept for good; the arguments of events, which come all the time, are retired.
struct Object {
    explicit Object(const Interface& described) : slots(described.slots.data()), type(described) {}

    // Reports a call from another thread or to an object that the program no longer holds.
    void check_call() const;
    // Reports references that the program should have given back by now.
    void expect_released() const;

    // One more reference, for the program.
    template <typename Derived>
    static Derived* give(Derived* object) {
        ++object->references;
        return object;
    }

    void* const* slots;  // must come first
    const Interface& type;
    long references = 0;  // those of the program
    bool lent = false;    // as the argument of a handler that is running
};

// Keeps `object`, to be freed by `free` once it is the oldest of too many. Apartment thread only.
void retire(Object* object, void (*free)(Object*));

// An object that the program has let go of stays through the next retirements and is then freed: long
// enough to report a late call, and few enough that a long run does not grow.
template <typename Derived>
void retire(Derived* object) {
    retire(object, [](Object* done) { delete static_cast<Derived*>(done); });
}

template <auto Method>
struct Thunk;

template <typename Self, typename... Arguments, HRESULT (Self::*Method)(Arguments...)>
struct Thunk<Method> {
    static HRESULT call(Self* self, Arguments... arguments) {
        self->check_call();
        return (self->*Method)(arguments...);
    }
};

// A member function as an entry of a method table.
template <auto Method>
void* method() {
    return reinterpret_cast<void*>(&Thunk<Method>::call);
}

// An object of the program, held through the interface that the runtime would ask it for.
class Foreign {
public:
    Foreign(IUnknown* object, const wchar_t* iid, std::string name);
    Foreign(const Foreign&) = delete;
    Foreign& operator=(const Foreign&) = delete;
    // Ours must be the last reference.
    ~Foreign();

    template <typename... Arguments>
    HRESULT call(std::size_t slot, Arguments... arguments) const {
        if (object_ == nullptr) return E_NOINTERFACE;
        using Method = HRESULT (*)(void*, Arguments...);
        return (*reinterpret_cast<Method* const*>(object_))[slot](object_, arguments...);
    }

    // Calls a handler, lending it `object` for the length of the call.
    template <typename First>
    void invoke(First first, Object* object) const {
        if (object != nullptr) object->lent = true;
        call(3, first, object);
        if (object != nullptr) object->lent = false;
    }

private:
    IUnknown* object_ = nullptr;
    std::string name_;
};

}  // namespace trevale::stand_in
