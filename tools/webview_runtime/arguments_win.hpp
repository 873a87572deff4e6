#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "tools/webview_runtime/object_win.hpp"
#include "tools/webview_runtime/relay_win.hpp"
#include "tools/webview_runtime/texts_win.hpp"

// What the handlers of a view's events are given.
namespace trevale::stand_in {

struct Request : Object {
    explicit Request(std::string address) : Object(described), uri(std::move(address)) {}
    HRESULT get_uri(LPWSTR* result) { return lend_text(uri, described.name, result); }

    // Places 0 to 2 belong to IUnknown, so 3 is the first method of the interface itself. The
    // number must match the real interface, because callers reach a method by its place and not by
    // its name.
    static inline const Interface described{"ICoreWebView2WebResourceRequest",
                                            {L"97055cd4-512c-4264-8b5f-e3f446cea6a5"},
                                            {{3, method<&Request::get_uri>()}}};
    std::string uri;
};

struct Response : Object {
    Response(json fields, IStream* stream) : Object(described), content(std::move(fields)), body(stream) {
        // This reference is the response's own and is given back in expect_body_released, not by a
        // destructor.
        if (body != nullptr) body->AddRef();
    }

    // The runtime holds the body until the page has it; by then the program must have let go of it.
    void expect_body_released() {
        // Emptying the field first makes a second call harmless. Release returns the references
        // that remain, so anything but 0 means that someone else still holds the stream.
        IStream* const stream = std::exchange(body, nullptr);
        if (stream != nullptr && stream->Release() != 0) {
            report_violation("the body of a response was never released");
        }
    }

    // The list of methods is empty: content and body are read directly as fields.
    static inline const Interface described{
        "ICoreWebView2WebResourceResponse", {L"aafcc94f-fa27-48fd-97df-830ef75aaec9"}, {}};
    json content;
    IStream* body;
};

struct ResourceArgs : Object {
    explicit ResourceArgs(std::string address) : Object(described), request(std::move(address)) {}
    HRESULT get_request(Request** result) {
        *result = give(&request);
        return S_OK;
    }
    HRESULT put_response(Response* given) {
        // No reference is taken here, so the pointer is good only as long as something else keeps
        // the response alive.
        response = given;
        return S_OK;
    }

    static inline const Interface described{
        "ICoreWebView2WebResourceRequestedEventArgs",
        {L"453e667f-12c7-49d4-be6d-ddbe7956f57a"},
        {{3, method<&ResourceArgs::get_request>()}, {5, method<&ResourceArgs::put_response>()}}};
    // Part of this object rather than allocated apart, so it cannot outlive the event's arguments.
    Request request;
    // Stays null if the handler gives no response.
    Response* response = nullptr;
};

struct MessageArgs : Object {
    MessageArgs(std::string from, std::string message)
        : Object(described), source(std::move(from)), text(std::move(message)) {}
    HRESULT get_source(LPWSTR* result) { return lend_text(source, described.name, result); }
    // Hands out the text just as get_source does its own, without encoding it, so the message must
    // already be JSON when this object is built.
    HRESULT get_json(LPWSTR* result) { return lend_text(text, described.name, result); }

    static inline const Interface described{
        "ICoreWebView2WebMessageReceivedEventArgs",
        {L"0f99a40c-e962-4207-9e92-e3d542eff849"},
        {{3, method<&MessageArgs::get_source>()}, {4, method<&MessageArgs::get_json>()}}};
    std::string source;
    std::string text;
};

struct NavigationArgs : Object {
    explicit NavigationArgs(std::string address) : Object(described), uri(std::move(address)) {}
    HRESULT get_uri(LPWSTR* result) { return lend_text(uri, described.name, result); }
    HRESULT put_cancel(BOOL value) {
        // BOOL is an integer, in which any value but 0 means true.
        cancelled = value != FALSE;
        return S_OK;
    }

    static inline const Interface described{
        "ICoreWebView2NavigationStartingEventArgs",
        {L"5b495469-e119-438a-9b18-7604f25f2e49"},
        {{3, method<&NavigationArgs::get_uri>()}, {8, method<&NavigationArgs::put_cancel>()}}};
    std::string uri;
    // A handler that never calls put_cancel leaves this false, the same as one that passes FALSE.
    bool cancelled = false;
};

struct NewWindowArgs : Object {
    NewWindowArgs() : Object(described) {}
    HRESULT put_handled(BOOL value) {
        handled = value != FALSE;
        return S_OK;
    }

    static inline const Interface described{"ICoreWebView2NewWindowRequestedEventArgs",
                                            {L"34acb11c-fc37-4418-9132-f9c21d1eafb9"},
                                            {{6, method<&NewWindowArgs::put_handled>()}}};
    bool handled = false;
};

struct PermissionArgs : Object {
    PermissionArgs() : Object(described) {}
    HRESULT put_state(std::int32_t value) {
        state = value;
        return S_OK;
    }

    static inline const Interface described{"ICoreWebView2PermissionRequestedEventArgs",
                                            {L"973ae2ef-ff18-4894-8fb2-3c758f046810"},
                                            {{7, method<&PermissionArgs::put_state>()}}};
    // Keeps the number as the handler gave it, without checking its range; 0 also stands when
    // put_state was never called.
    std::int32_t state = 0;
};

struct ProcessFailedArgs : Object {
    explicit ProcessFailedArgs(std::int32_t failure) : Object(described), kind(failure) {}
    HRESULT get_kind(std::int32_t* result) {
        *result = kind;
        return S_OK;
    }

    static inline const Interface described{"ICoreWebView2ProcessFailedEventArgs",
                                            {L"8155a9a4-1474-4a86-8cae-151b0fa6b8ca"},
                                            {{3, method<&ProcessFailedArgs::get_kind>()}}};
    // Fixed when the event is built; the handler can read it but has no method to change it.
    std::int32_t kind;
};

}  // namespace trevale::stand_in
