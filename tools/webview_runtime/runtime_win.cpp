// Stands in for the WebView2 runtime, which cannot be installed under Wine. It offers the part of the
// interface that the program uses, has Chromium do the work, and is stricter than the real one: it
// reports wrong identifiers, slots, threads and reference counts.

#include "tools/webview_runtime/arguments_win.hpp"
#include "tools/webview_runtime/texts_win.hpp"
#include "tools/webview_runtime/view_win.hpp"

namespace trevale::stand_in {
namespace {

std::string read_stream(IStream* stream) {
    std::string bytes;
    std::array<char, 16384> buffer{};
    // A null stream, a failed read and the end all stop the loop, so a response without content
    // gets an empty body. Reading starts at the stream's present position.
    for (ULONG count = 0;
         stream != nullptr && SUCCEEDED(stream->Read(buffer.data(), buffer.size(), &count)) && count > 0;) {
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

struct Environment : Object {
    explicit Environment(json given) : Object(described), options(std::move(given)) {}

    HRESULT create_controller(HWND parent, IUnknown* handler) {
        // An invalid window gives thread 0, which matches no caller, so it is reported here as
        // well.
        if (GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId()) {
            report_violation("the parent window is not of the calling thread");
        }
        // Only starts the work. The handler is kept in the view and runs when the relay's answer
        // arrives, after this call has returned.
        create_view(*this, parent, options,
                    std::make_unique<Foreign>(handler, L"6c4819f3-c9b7-4260-8127-c9f5bde7f68c",
                                              "ICoreWebView2CreateCoreWebView2ControllerCompletedHandler"));
        return S_OK;
    }
    HRESULT create_response(IStream* content, int status, LPCWSTR, LPCWSTR headers, Response** result) {
        *result = give(new Response(
            {{"status", status}, {"headers", narrow(headers)}, {"body", to_base64(read_stream(content))}},
            content));
        return S_OK;
    }

    // Slots 0 to 2 are filled by Interface itself, so the listed methods start at 3.
    static inline const Interface described{
        "ICoreWebView2Environment",
        {L"b96d755e-0319-4e92-a296-23436f46a1fc"},
        {{3, method<&Environment::create_controller>()}, {4, method<&Environment::create_response>()}}};
    json options;
};

std::string read_option(const Foreign& options, std::size_t slot) {
    LPWSTR value = nullptr;
    if (FAILED(options.call(slot, &value)))
        report_violation("the options failed at slot " + std::to_string(slot));
    // The text is copied before the block is freed below. A null value reads as an empty text.
    const std::string text = narrow(value);
    // Freeing a block of another allocator would damage its heap.
    if (value != nullptr && !made_by_task_allocator(value)) {
        report_violation("the options gave a text at slot " + std::to_string(slot) +
                         " that CoTaskMemAlloc did not make");
    } else {
        CoTaskMemFree(value);
    }
    return text;
}

HRESULT create_environment(const char* entry, PCWSTR user_data, IUnknown* options_object, IUnknown* handler) {
    APTTYPE apartment{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&apartment, &qualifier))) return CO_E_NOTINITIALIZED;
    // COM reports the first single-threaded apartment of a process as MAINSTA and later ones as
    // STA, so both are let through. Others are turned away before the relay is contacted.
    if (apartment != APTTYPE_STA && apartment != APTTYPE_MAINSTA) return RPC_E_CHANGED_MODE;
    if (!connect_relay(deliver_to_view)) return HRESULT_FROM_WIN32(ERROR_CONNECTION_REFUSED);
    if (!on_apartment_thread()) report_violation("an environment was created on another thread");
    // So that a test whose page never came can tell how far the program got.
    tell_relay({{"type", "environment"}, {"entry", entry}});

    // Foreign cannot be copied but std::function needs a copyable task, hence the shared pointers.
    // Each takes its reference now, which keeps the program's objects alive until the deferred
    // task has run.
    const auto options = std::make_shared<Foreign>(options_object, L"2fde08a8-1e9a-4766-8c05-95a9ceb9d1c5",
                                                   "ICoreWebView2EnvironmentOptions");
    const auto completed =
        std::make_shared<Foreign>(handler, L"4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d",
                                  "ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler");
    // `user_data` is converted at once, because the caller's buffer need not outlive this call.
    // `entry` is captured as a bare pointer, which holds since both callers pass a string literal.
    defer([=, folder = narrow(user_data)] {
        if (read_option(*options, 7).empty()) report_violation("the options name no target browser version");
        // The environment starts with no reference and is merely lent to the handler, which must
        // call AddRef to keep it. Once the task is destroyed the two Foreign objects go too, and
        // report an options object or handler that the program still holds.
        completed->invoke(S_OK, new Environment({{"entry", entry},
                                                 {"userDataDir", folder},
                                                 {"browserArguments", read_option(*options, 3)},
                                                 {"language", read_option(*options, 5)}}));
    });
    return S_OK;
}

}  // namespace

// As the installed runtime.
extern "C" __declspec(dllexport) HRESULT CreateWebViewEnvironmentWithOptionsInternal(
    bool always_true, std::int32_t runtime_type, PCWSTR user_data, IUnknown* options, IUnknown* handler) {
    // Just the one combination of true and runtime type 0 is served.
    if (!always_true || runtime_type != 0) return E_INVALIDARG;
    return create_environment("runtime", user_data, options, handler);
}

// As WebView2Loader.dll.
extern "C" __declspec(dllexport) HRESULT CreateCoreWebView2EnvironmentWithOptions(PCWSTR runtime_folder,
                                                                                  PCWSTR user_data,
                                                                                  IUnknown* options,
                                                                                  IUnknown* handler) {
    if (runtime_folder != nullptr) return E_INVALIDARG;
    return create_environment("loader", user_data, options, handler);
}

}  // namespace trevale::stand_in
