#include "host/webview2/web_view_win.hpp"

#include <shlwapi.h>

#include "base/text.hpp"
#include "host/origin.hpp"
#include "host/webview2/runtime_win.hpp"
#include "win32/hresult_win.hpp"

namespace trevale::host::webview2 {
namespace {

// Reads a text property, whose memory the caller must free. A failure reads as the empty text.
template <typename Object>
std::string text_of(Object* object, HRESULT (Object::*getter)(LPWSTR*)) {
    LPWSTR wide = nullptr;
    if (FAILED((object->*getter)(&wide)) || wide == nullptr) return {};
    std::string text = to_utf8(wide);
    CoTaskMemFree(wide);
    return text;
}

std::wstring page_address(std::string_view path) {
    return to_utf16(std::string(page_origin).append("/").append(path));
}

// The first failure among calls that have all been made.
Win32Result<> check_all(std::initializer_list<std::pair<const char*, HRESULT>> calls) {
    for (const auto& [api, result] : calls) {
        if (FAILED(result)) return check(api, result);
    }
    return {};
}

}  // namespace

WebView::WebView(HWND parent, WindowOptions options, WebWindow::Events events)
    : parent_(parent), options_(std::move(options)), events_(std::move(events)) {}

template <typename Interface, typename Args>
ComPtr<Interface> WebView::on_event(void (WebView::*method)(Args*)) {
    return make_handler<Interface>([weak = weak_from_this(), method](IUnknown*, Args* args) {
        const auto view = weak.lock();
        if (view && view->state_ != State::Closed) ((*view).*method)(args);
    });
}

void WebView::start() {
    const auto handler =
        make_handler<EnvironmentCreated>([view = shared_from_this()](HRESULT result, IUnknown* environment) {
            view->environment_created(result, environment);
        });
    const auto started =
        create_environment(options_.user_data_dir, options_.browser_arguments, handler.Get());
    if (!started) fail(started.error());
}

void WebView::fail(const Win32Error& error) {
    if (state_ != State::Creating) return;
    const auto alive = shared_from_this();
    close();
    events_.created(std::unexpected(error));
}

void WebView::close() {
    state_ = State::Closed;
    core_.Reset();
    if (const auto controller = std::exchange(controller_, nullptr)) controller->Close();
    environment_.Reset();
}

void WebView::environment_created(HRESULT result, IUnknown* environment) {
    if (state_ != State::Creating) return;
    if (SUCCEEDED(result) && environment != nullptr) environment_ = query<Environment>(environment);
    if (!environment_) {
        // A runtime that is being updated fails once.
        if (!std::exchange(retried_, true)) return start();
        return fail(hresult_error("CreateCoreWebView2Environment", FAILED(result) ? result : E_NOINTERFACE));
    }
    const auto handler =
        make_handler<ControllerCreated>([view = shared_from_this()](HRESULT created, Controller* controller) {
            view->controller_created(created, controller);
        });
    const HRESULT started = environment_->CreateCoreWebView2Controller(parent_, handler.Get());
    if (FAILED(started)) controller_created(started, nullptr);
}

void WebView::controller_created(HRESULT result, Controller* controller) {
    if (FAILED(result) || controller == nullptr) {
        return fail(hresult_error("CreateCoreWebView2Controller", FAILED(result) ? result : E_POINTER));
    }
    controller_ = controller;
    // The window may have gone while the browser was starting.
    if (state_ != State::Creating) return close();
    if (const auto loading = load_page(); !loading) return fail(loading.error());
    state_ = State::Running;
    events_.created({});
}

Win32Result<> WebView::load_page() {
    const HRESULT got = controller_->get_CoreWebView2(&core_);
    if (FAILED(got)) return check("ICoreWebView2Controller::CoreWebView2", got);
    if (auto restricted = restrict_browser_features(); !restricted) return restricted;
    if (auto added = add_handlers(); !added) return added;

    if (const auto colored = query<Controller2>(controller_.Get())) {
        const Color& color = options_.background;
        colored->put_DefaultBackgroundColor({color.alpha, color.red, color.green, color.blue});
    }
    fill_parent();
    // A view made in a hidden window starts invisible, and would stay so once the window is shown.
    controller_->put_IsVisible(TRUE);
    return check("ICoreWebView2::Navigate", core_->Navigate(page_address(options_.page).c_str()));
}

Win32Result<> WebView::restrict_browser_features() {
    ComPtr<Settings> settings;
    if (auto got = check("ICoreWebView2::get_Settings", core_->get_Settings(&settings)); !got) return got;
    const BOOL debugging = options_.developer_tools ? TRUE : FALSE;
    return check_all({
        {"put_AreDevToolsEnabled", settings->put_AreDevToolsEnabled(debugging)},
        {"put_AreDefaultContextMenusEnabled", settings->put_AreDefaultContextMenusEnabled(debugging)},
        {"put_AreHostObjectsAllowed", settings->put_AreHostObjectsAllowed(FALSE)},
        {"put_IsStatusBarEnabled", settings->put_IsStatusBarEnabled(FALSE)},
        {"put_IsZoomControlEnabled", settings->put_IsZoomControlEnabled(FALSE)},
    });
}

Win32Result<> WebView::add_handlers() {
    const auto navigation = on_event<NavigationStarting>(&WebView::navigation_starting);
    const auto resource = on_event<ResourceRequested>(&WebView::resource_requested);
    const auto message = on_event<MessageReceived>(&WebView::message_received);
    const auto no_new_window = make_handler<NewWindowRequested>(
        [](IUnknown*, NewWindowRequestedArgs* args) { args->put_Handled(TRUE); });
    const auto no_permission = make_handler<PermissionRequested>(
        [](IUnknown*, PermissionRequestedArgs* args) { args->put_State(PermissionState::Deny); });
    return check_all({
        {"add_NavigationStarting", core_->add_NavigationStarting(navigation.Get())},
        {"add_WebResourceRequested", core_->add_WebResourceRequested(resource.Get())},
        {"add_WebMessageReceived", core_->add_WebMessageReceived(message.Get())},
        {"add_NewWindowRequested", core_->add_NewWindowRequested(no_new_window.Get())},
        {"add_PermissionRequested", core_->add_PermissionRequested(no_permission.Get())},
        {"AddWebResourceRequestedFilter",
         core_->AddWebResourceRequestedFilter(page_address("*").c_str(), ResourceContext::All)},
    });
}

void WebView::navigation_starting(NavigationStartingArgs* args) {
    if (!events_.may_navigate(text_of(args, &NavigationStartingArgs::get_Uri))) args->put_Cancel(TRUE);
}

void WebView::resource_requested(ResourceRequestedArgs* args) {
    ComPtr<Request> request;
    if (FAILED(args->get_Request(&request))) return;
    const HttpResponse answer = events_.serve(text_of(request.Get(), &Request::get_Uri));

    const auto body = adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>(answer.body.data()),
                                              static_cast<UINT>(answer.body.size())));
    ComPtr<Response> response;
    if (SUCCEEDED(environment_->CreateWebResourceResponse(body.Get(), answer.status,
                                                          to_utf16(answer.reason).c_str(),
                                                          to_utf16(answer.headers).c_str(), &response))) {
        args->put_Response(response.Get());
    }
}

void WebView::message_received(MessageReceivedArgs* args) {
    events_.message(text_of(args, &MessageReceivedArgs::get_Source),
                    text_of(args, &MessageReceivedArgs::get_WebMessageAsJson));
}

void WebView::process_failed(ProcessFailedArgs* args) {
    std::uint32_t kind = 0;
    const bool known = args != nullptr && SUCCEEDED(args->get_ProcessFailedKind(&kind));
    on_process_failure_(known ? std::optional(kind) : std::nullopt);
}

Win32Result<std::optional<std::uint32_t>> WebView::watch_processes(WebWindow::ProcessFailed on_failure) {
    if (!core_) return std::unexpected(hresult_error("ICoreWebView2Controller::CoreWebView2", E_POINTER));
    std::uint32_t id = 0;
    const bool known = SUCCEEDED(core_->get_BrowserProcessId(&id)) && id != 0;

    on_process_failure_ = std::move(on_failure);
    const HRESULT added = core_->add_ProcessFailed(on_event<ProcessFailed>(&WebView::process_failed).Get());
    if (FAILED(added)) return std::unexpected(hresult_error("ICoreWebView2::add_ProcessFailed", added));
    return known ? std::optional(id) : std::nullopt;
}

void WebView::fill_parent() {
    RECT area{};
    if (controller_ && GetClientRect(parent_, &area)) controller_->put_Bounds(area);
}

void WebView::parent_moved() {
    if (controller_) controller_->NotifyParentWindowPositionChanged();
}

void WebView::take_focus() {
    if (controller_) controller_->MoveFocus(FocusReason::Programmatic);
}

void WebView::post_message(std::string_view json) {
    if (core_) core_->PostWebMessageAsJson(to_utf16(json).c_str());
}

}  // namespace trevale::host::webview2
