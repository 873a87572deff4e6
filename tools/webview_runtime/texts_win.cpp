/*
 * Tracks each text lent to the program by its address, from the copy made in lend_text until the
 * task allocator sees the block freed or reallocated. The spy is registered on the first
 * lend_text, and its PreFree and PreRealloc strike the address from `lent`. What is left when
 * expect_texts_freed runs was not given back and is reported under the interface that lent it.
 */
#include "tools/webview_runtime/texts_win.hpp"

#include <map>
#include <mutex>

#include <objidl.h>
#include <shlwapi.h>

#include "tools/webview_runtime/relay_win.hpp"

namespace trevale::stand_in {
namespace {

// Guards `lent`. Nothing that holds it allocates through the task allocator, which calls the spy.
std::mutex lent_mutex;
std::map<void*, std::string> lent;

// Passes every call through unchanged, and only notes which of our texts come back.
class FreeWatch final : public IMallocSpy {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** object) override {
        if (wanted != __uuidof(IUnknown) && wanted != __uuidof(IMallocSpy)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IMallocSpy*>(this);
        return S_OK;
    }
    // It lives as long as the process.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
    void* STDMETHODCALLTYPE PostAlloc(void* block) override { return block; }
    void* STDMETHODCALLTYPE PreFree(void* block, BOOL) override {
        // The entry is struck before the block is freed. Later, the allocator could already have
        // given the address to a new text, whose own entry would be lost.
        give_back(block);
        return block;
    }
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    // A text that is grown or shrunk has come back as well.
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* block, SIZE_T size, void** passed_on, BOOL) override {
        give_back(block);
        *passed_on = block;
        return size;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* block, BOOL) override { return block; }
    void* STDMETHODCALLTYPE PreGetSize(void* block, BOOL) override { return block; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* block, BOOL) override { return block; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int allocated) override { return allocated; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    static void give_back(void* block) {
        if (block == nullptr) return;
        const std::scoped_lock lock(lent_mutex);
        // The allocator serves the whole process, so blocks that were never lent come by too;
        // erasing an unknown address does nothing.
        lent.erase(block);
    }
};

bool watching() {
    static FreeWatch spy;
    // Registration is tried once. If it fails, a violation is reported once and texts are still
    // lent, but not recorded, since they would all seem kept.
    static const bool registered = [] {
        if (SUCCEEDED(CoRegisterMallocSpy(&spy))) return true;
        report_violation("the task allocator cannot be watched, so freed texts go unchecked");
        return false;
    }();
    return registered;
}

}  // namespace

HRESULT lend_text(const std::string& text, const char* interface_name, LPWSTR* result) {
    const bool watched = watching();
    const HRESULT copied = SHStrDupW(widen(text).c_str(), result);
    if (SUCCEEDED(copied) && watched) {
        const std::scoped_lock lock(lent_mutex);
        lent.emplace(*result, interface_name);
    }
    return copied;
}

void expect_texts_freed() {
    // Swapping the map out reports each text once, and keeps the lock from being held while the
    // reports go over the socket.
    std::map<void*, std::string> kept;
    {
        const std::scoped_lock lock(lent_mutex);
        kept.swap(lent);
    }
    for (const auto& [text, interface_name] : kept) {
        report_violation("a text of " + interface_name + " was not given back with CoTaskMemFree");
    }
}

bool made_by_task_allocator(const void* text) {
    IMalloc* allocator = nullptr;
    if (FAILED(CoGetMalloc(1, &allocator))) return false;
    // DidAlloc gives 1 for its own block, 0 for another's and -1 when it cannot tell; the last
    // counts as not made here.
    const bool made = allocator->DidAlloc(const_cast<void*>(text)) == 1;
    allocator->Release();
    return made;
}

}  // namespace trevale::stand_in
