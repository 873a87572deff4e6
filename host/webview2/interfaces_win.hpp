#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <windows.h>

#include <eventtoken.h>
#include <objidl.h>
#include <wrl/client.h>

// The part of WebView2's binary interface that we use. The runtime implements the structs, whose
// methods are called by their slot in its method table; we implement the handlers and the options.
// Keep this namespace named: in an anonymous one GCC assumes that it sees every implementation.
namespace trevale::host::webview2 {

using Microsoft::WRL::ComPtr;

// Reference counting and identity for an interface that we implement.
template <typename Interface>
class Implements : public Interface {
public:
    virtual ~Implements() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** object) override {
        *object = nullptr;
        if (wanted != __uuidof(IUnknown) && wanted != Interface::iid) return E_NOINTERFACE;
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<ULONG> references_ = 0;
};

// Every completion and event handler is one method with two parameters.
template <const GUID& Iid, typename A, typename B>
struct Handler : IUnknown {
    using First = A;
    using Second = B;
    static constexpr const GUID& iid = Iid;
    virtual HRESULT STDMETHODCALLTYPE Invoke(A first, B second) = 0;
};

template <typename Interface, typename Function>
class Callback final : public Implements<Interface> {
public:
    explicit Callback(Function function) : function_(std::move(function)) {}

    HRESULT STDMETHODCALLTYPE Invoke(typename Interface::First first,
                                     typename Interface::Second second) override {
        // The function may close the web view, which then lets go of this handler.
        const ComPtr<Interface> alive(this);
        function_(first, second);
        return S_OK;
    }

private:
    Function function_;
};

template <typename Interface, typename Function>
ComPtr<Interface> make_handler(Function function) {
    return new Callback<Interface, Function>(std::move(function));
}

// Takes over the reference that a creating function gave us. MinGW's ComPtr::Attach, unlike Microsoft's,
// adds one of its own, which would keep the object for ever.
template <typename Interface>
ComPtr<Interface> adopt(Interface* created) {
    ComPtr<Interface> owner;
    *owner.GetAddressOf() = created;
    return owner;
}

// Null when the object does not offer the interface.
template <typename Interface>
ComPtr<Interface> query(IUnknown* object) {
    ComPtr<Interface> result;
    object->QueryInterface(Interface::iid, reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

class RuntimeObject : public IUnknown {
protected:
    template <typename... Arguments>
    HRESULT call(std::size_t slot, Arguments... arguments) {
        using Method = HRESULT(STDMETHODCALLTYPE*)(void*, Arguments...);
        return (*reinterpret_cast<Method* const*>(this))[slot](this, arguments...);
    }

    // Our registrations end with the web view, so nobody needs the token.
    HRESULT add_handler(std::size_t slot, IUnknown* handler) {
        EventRegistrationToken token{};
        return call(slot, handler, &token);
    }
};

struct Options : IUnknown {
    static constexpr GUID iid{0x2fde08a8, 0x1e9a, 0x4766, {0x8c, 0x05, 0x95, 0xa9, 0xce, 0xb9, 0xd1, 0xc5}};
    virtual HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL value) = 0;
};

struct Request : RuntimeObject {
    HRESULT get_Uri(LPWSTR* uri) { return call(3, uri); }
};

struct Response : RuntimeObject {};

struct ResourceRequestedArgs : RuntimeObject {
    HRESULT get_Request(Request** request) { return call(3, request); }
    HRESULT put_Response(Response* response) { return call(5, response); }
};

struct MessageReceivedArgs : RuntimeObject {
    HRESULT get_Source(LPWSTR* source) { return call(3, source); }
    HRESULT get_WebMessageAsJson(LPWSTR* json) { return call(4, json); }
};

struct ProcessFailedArgs : RuntimeObject {
    HRESULT get_ProcessFailedKind(std::uint32_t* kind) { return call(3, kind); }
};

struct NavigationStartingArgs : RuntimeObject {
    HRESULT get_Uri(LPWSTR* uri) { return call(3, uri); }
    HRESULT put_Cancel(BOOL cancel) { return call(8, cancel); }
};

struct NewWindowRequestedArgs : RuntimeObject {
    HRESULT put_Handled(BOOL handled) { return call(6, handled); }
};

enum class PermissionState : std::int32_t { Deny = 2 };

struct PermissionRequestedArgs : RuntimeObject {
    HRESULT put_State(PermissionState state) { return call(7, state); }
};

struct Settings : RuntimeObject {
    HRESULT put_IsStatusBarEnabled(BOOL value) { return call(10, value); }
    HRESULT put_AreDevToolsEnabled(BOOL value) { return call(12, value); }
    HRESULT put_AreDefaultContextMenusEnabled(BOOL value) { return call(14, value); }
    HRESULT put_AreHostObjectsAllowed(BOOL value) { return call(16, value); }
    HRESULT put_IsZoomControlEnabled(BOOL value) { return call(18, value); }
};

namespace handler_ids {
inline constexpr GUID environment{
    0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
inline constexpr GUID controller{
    0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
inline constexpr GUID message{0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
inline constexpr GUID resource{0xab00b74c, 0x15f1, 0x4646, {0x80, 0xe8, 0xe7, 0x63, 0x41, 0xd2, 0x5d, 0x71}};
inline constexpr GUID process{0x79e0aea4, 0x990b, 0x42d9, {0xaa, 0x1d, 0x0f, 0xcc, 0x2e, 0x5b, 0xc7, 0xf1}};
inline constexpr GUID navigation{
    0x9adbe429, 0xf36d, 0x432b, {0x9d, 0xdc, 0xf8, 0x88, 0x1f, 0xbd, 0x76, 0xe3}};
inline constexpr GUID new_window{
    0xd4c185fe, 0xc81c, 0x4989, {0x97, 0xaf, 0x2d, 0x3f, 0xa7, 0xab, 0x56, 0x51}};
inline constexpr GUID permission{
    0x15e1c6a3, 0xc72a, 0x4df3, {0x91, 0xd7, 0xd0, 0x97, 0xfb, 0xec, 0x6b, 0xfd}};
}  // namespace handler_ids

struct Controller;
using EnvironmentCreated = Handler<handler_ids::environment, HRESULT, IUnknown*>;
using ControllerCreated = Handler<handler_ids::controller, HRESULT, Controller*>;
using MessageReceived = Handler<handler_ids::message, IUnknown*, MessageReceivedArgs*>;
using ResourceRequested = Handler<handler_ids::resource, IUnknown*, ResourceRequestedArgs*>;
using ProcessFailed = Handler<handler_ids::process, IUnknown*, ProcessFailedArgs*>;
using NavigationStarting = Handler<handler_ids::navigation, IUnknown*, NavigationStartingArgs*>;
using NewWindowRequested = Handler<handler_ids::new_window, IUnknown*, NewWindowRequestedArgs*>;
using PermissionRequested = Handler<handler_ids::permission, IUnknown*, PermissionRequestedArgs*>;

enum class ResourceContext : std::int32_t { All = 0 };

struct Core : RuntimeObject {
    HRESULT get_Settings(Settings** settings) { return call(3, settings); }
    HRESULT Navigate(LPCWSTR uri) { return call(5, uri); }
    HRESULT add_NavigationStarting(NavigationStarting* handler) { return add_handler(7, handler); }
    HRESULT add_PermissionRequested(PermissionRequested* handler) { return add_handler(23, handler); }
    HRESULT add_ProcessFailed(ProcessFailed* handler) { return add_handler(25, handler); }
    HRESULT PostWebMessageAsJson(LPCWSTR json) { return call(32, json); }
    HRESULT add_WebMessageReceived(MessageReceived* handler) { return add_handler(34, handler); }
    HRESULT get_BrowserProcessId(std::uint32_t* id) { return call(37, id); }
    HRESULT add_NewWindowRequested(NewWindowRequested* handler) { return add_handler(44, handler); }
    HRESULT add_WebResourceRequested(ResourceRequested* handler) { return add_handler(55, handler); }
    HRESULT AddWebResourceRequestedFilter(LPCWSTR uri, ResourceContext context) {
        return call(57, uri, context);
    }
};

enum class FocusReason : std::int32_t { Programmatic = 0 };

struct Controller : RuntimeObject {
    HRESULT put_IsVisible(BOOL visible) { return call(4, visible); }
    HRESULT put_Bounds(RECT bounds) { return call(6, bounds); }
    HRESULT MoveFocus(FocusReason reason) { return call(12, reason); }
    HRESULT NotifyParentWindowPositionChanged() { return call(23); }
    HRESULT Close() { return call(24); }
    HRESULT get_CoreWebView2(Core** core) { return call(25, core); }
};

struct Argb {
    BYTE alpha, red, green, blue;
};

struct Controller2 : Controller {
    static constexpr GUID iid{0xc979903e, 0xd4ca, 0x4228, {0x92, 0xeb, 0x47, 0xee, 0x3f, 0xa9, 0x6e, 0xab}};
    HRESULT put_DefaultBackgroundColor(Argb color) { return call(27, color); }
};

struct Environment : RuntimeObject {
    static constexpr GUID iid{0xb96d755e, 0x0319, 0x4e92, {0xa2, 0x96, 0x23, 0x43, 0x6f, 0x46, 0xa1, 0xfc}};
    HRESULT CreateCoreWebView2Controller(HWND parent, ControllerCreated* handler) {
        return call(3, parent, handler);
    }
    HRESULT CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                                      Response** response) {
        return call(4, content, status, reason, headers, response);
    }
};

}  // namespace trevale::host::webview2
