/*
 * Keeps the views and moves calls and events between the program and the relay. Each view is a
 * Controller that owns its Page, Core, Settings and Surface; the program's calls become JSON
 * messages through Page::tell, while relay messages enter at deliver_to_view and become handler
 * calls through Core::raise. A view is first created in the relay and then completed on its
 * answer, and its Surface exists only between completion and close(). Views are never freed, so
 * deferred tasks and references between these objects stay valid.
 */
#include "tools/webview_runtime/view_win.hpp"

#include <map>
#include <optional>

#include "tools/webview_runtime/arguments_win.hpp"
#include "tools/webview_runtime/surface_win.hpp"

namespace trevale::stand_in {
namespace {

enum class Event : std::uint8_t { Navigation, Permission, ProcessFailed, Message, NewWindow, Resource };

// In the order of `Event`.
constexpr auto handler_interfaces = std::to_array<std::pair<const char*, const wchar_t*>>({
    {"ICoreWebView2NavigationStartingEventHandler", L"9adbe429-f36d-432b-9ddc-f8881fbd76e3"},
    {"ICoreWebView2PermissionRequestedEventHandler", L"15e1c6a3-c72a-4df3-91d7-d097fbec6bfd"},
    {"ICoreWebView2ProcessFailedEventHandler", L"79e0aea4-990b-42d9-aa1d-0fcc2e5bc7f1"},
    {"ICoreWebView2WebMessageReceivedEventHandler", L"57213f19-00e6-49fa-8e07-898ea01ecbd2"},
    {"ICoreWebView2NewWindowRequestedEventHandler", L"d4c185fe-c81c-4989-97af-2d3fa7ab5651"},
    {"ICoreWebView2WebResourceRequestedEventHandler", L"ab00b74c-15f1-4646-80e8-e76341d25d71"},
});

// The values index `setting_names`: DevTools is 1 and gives "devTools".
enum class Setting : std::uint8_t { StatusBar, DevTools, ContextMenus, HostObjects, ZoomControl };
constexpr std::array setting_names{"statusBar", "devTools", "contextMenus", "hostObjects", "zoomControl"};

// No process has it, so that a clean-up ends nothing.
constexpr std::uint32_t browser_process_id = 999'996;

// What the objects of one view share.
struct Page {
    int id = 0;
    bool closed = false;

    HRESULT tell(const char* type, json message) const {
        // Whatever the program sends after close(), a second close included, is reported and does
        // not reach the relay.
        if (closed) {
            report_violation(std::string("a closed view was used: ") + type);
            return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
        }
        message.update({{"type", type}, {"view", id}});
        tell_relay(message);
        return S_OK;
    }
    HRESULT set(const char* name, const json& value) const {
        return tell("set", {{"name", name}, {"value", value}});
    }
};

struct Settings : Object {
    explicit Settings(const Page& owner) : Object(described), page(owner) {}

    template <Setting Which>
    HRESULT put(BOOL value) {
        return page.set(setting_names[std::to_underlying(Which)], value != FALSE);
    }

    static const Interface described;
    const Page& page;
};

const Interface Settings::described{"ICoreWebView2Settings",
                                    {L"e562e4f0-d7fa-43ac-8d71-c05150499f00"},
                                    {
                                        {10, method<&Settings::put<Setting::StatusBar>>()},
                                        {12, method<&Settings::put<Setting::DevTools>>()},
                                        {14, method<&Settings::put<Setting::ContextMenus>>()},
                                        {16, method<&Settings::put<Setting::HostObjects>>()},
                                        {18, method<&Settings::put<Setting::ZoomControl>>()},
                                    }};

struct Core : Object {
    explicit Core(const Page& owner) : Object(described), page(owner), settings(owner) {}

    // The settings are a member of this object and not allocated, so the program's last release
    // leaves them in place. They have a count of their own.
    HRESULT get_settings(Settings** result) {
        *result = give(&settings);
        return S_OK;
    }
    HRESULT navigate(LPCWSTR uri) { return page.tell("navigate", {{"uri", narrow(uri)}}); }
    HRESULT post_json(LPCWSTR text) {
        // The text goes to the relay inside a string, where a syntax error would not break the
        // enclosing message, so it is tested here.
        if (json::accept(narrow(text))) return page.tell("post", {{"json", narrow(text)}});
        report_violation("a message to the page is not JSON: " + narrow(text));
        return E_INVALIDARG;
    }
    HRESULT get_process_id(std::uint32_t* result) {
        *result = browser_process_id;
        return S_OK;
    }
    HRESULT add_filter(LPCWSTR uri, std::int32_t context) {
        if (context != 0) report_violation("a filter for some kinds of resource only");
        return page.set("filter", narrow(uri));
    }
    template <Event Which>
    HRESULT add(IUnknown* handler, std::int64_t* token) {
        const auto& [name, iid] = handler_interfaces[std::to_underlying(Which)];
        // Foreign checks the handler against the identifier now, not at the first event. The count
        // after the insertion is the token: the first handler gets 1, the second 2, whatever their
        // events.
        handlers.emplace(Which, std::make_unique<Foreign>(handler, iid, name));
        *token = static_cast<std::int64_t>(handlers.size());
        return S_OK;
    }

    // The arguments are retired, and stay to be read for many events yet.
    template <typename Args>
    Args& raise(Event event, Args* args) {
        // Handlers of one event run in the order in which they were added, as equal keys of a
        // multimap keep it. Each has returned before the next begins.
        for (auto [each, end] = handlers.equal_range(event); each != end; ++each)
            each->second->invoke(this, args);
        // With the handlers done, the arguments must have no reference left and the texts read
        // from them must be freed. A handler that keeps either for later is reported.
        args->expect_released();
        expect_texts_freed();
        retire(args);
        return *args;
    }

    static const Interface described;
    const Page& page;
    Settings settings;
    std::multimap<Event, std::unique_ptr<Foreign>> handlers;
};

const Interface Core::described{"ICoreWebView2",
                                {L"76eceacb-0462-4d94-ac83-423a6793775e"},
                                {
                                    {3, method<&Core::get_settings>()},
                                    {5, method<&Core::navigate>()},
                                    {7, method<&Core::add<Event::Navigation>>()},
                                    {23, method<&Core::add<Event::Permission>>()},
                                    {25, method<&Core::add<Event::ProcessFailed>>()},
                                    {32, method<&Core::post_json>()},
                                    {34, method<&Core::add<Event::Message>>()},
                                    {37, method<&Core::get_process_id>()},
                                    {44, method<&Core::add<Event::NewWindow>>()},
                                    {55, method<&Core::add<Event::Resource>>()},
                                    {57, method<&Core::add_filter>()},
                                }};

struct Controller : Object {
    Controller(int id, const Object& maker, HWND window)
        : Object(described), page{id}, core(page), environment(maker), parent(window) {}

    HRESULT put_visible(BOOL visible) {
        // No surface exists before completion or after close(); the message is tried all the same,
        // and Page::tell reports a closed view.
        if (surface) ShowWindow(surface->window(), visible ? SW_SHOWNA : SW_HIDE);
        return page.set("visible", visible != FALSE);
    }
    HRESULT put_bounds(RECT to) {
        // The rectangle gives edges: left 10 and right 810 make a width of 800. Its position
        // matters only to the window, so the page is told the size alone.
        const int width = to.right - to.left;
        const int height = to.bottom - to.top;
        if (surface) MoveWindow(surface->window(), to.left, to.top, width, height, TRUE);
        return page.set("size", {{"width", width}, {"height", height}});
    }
    HRESULT move_focus(std::int32_t) {
        if (surface) SetFocus(surface->window());
        return page.set("focused", true);
    }
    HRESULT parent_moved() { return S_OK; }
    HRESULT put_background(std::array<std::uint8_t, 4> argb) { return page.set("background", argb); }
    HRESULT get_core(Core** result) {
        *result = give(&core);
        return S_OK;
    }
    HRESULT close() {
        // The message must go first, since Page::tell refuses it once `closed` is set.
        const HRESULT told = page.tell("close", json::object());
        page.closed = true;
        surface.reset();
        // The checks wait until the program's present call has returned, which gives it time to
        // release what it holds. Clearing the handlers comes first: each Foreign drops its
        // reference and reports a handler still held. Then the controller, core, settings and
        // environment must have none of the program's references left.
        defer([this] {
            core.handlers.clear();
            for (const Object* object :
                 std::array<const Object*, 4>{this, &core, &core.settings, &environment}) {
                object->expect_released();
            }
        });
        return told;
    }

    void complete(HRESULT result) {
        // The parent may have been destroyed while the relay was at work; the handler then gets
        // E_ABORT and no controller.
        if (!IsWindow(parent)) result = E_ABORT;
        // Made before the handler runs, so that bounds and visibility set from within it reach a
        // window.
        if (SUCCEEDED(result)) surface.emplace(parent, page.id);
        // The exchange empties `completed`, and the temporary that takes its place is destroyed at
        // the end of the statement, which releases the handler. The controller is only lent, so
        // the handler must call AddRef to keep it.
        std::exchange(completed, nullptr)->invoke(result, SUCCEEDED(result) ? this : nullptr);
    }

    static const Interface described;
    Page page;
    Core core;
    const Object& environment;
    HWND parent;
    std::optional<Surface> surface;
    std::unique_ptr<Foreign> completed;
};

const Interface Controller::described{
    "ICoreWebView2Controller",
    {L"4d00c0d1-9434-4eb6-8078-8697a560334f", L"c979903e-d4ca-4228-92eb-47ee3fa96eab"},
    {
        {4, method<&Controller::put_visible>()},
        {6, method<&Controller::put_bounds>()},
        {12, method<&Controller::move_focus>()},
        {23, method<&Controller::parent_moved>()},
        {24, method<&Controller::close>()},
        {25, method<&Controller::get_core>()},
        {27, method<&Controller::put_background>()},
    }};

// A view's id is its index here, so no entry may be removed or moved.
std::vector<Controller*> views;

json request_resource(Core& core, const std::string& uri) {
    const ResourceArgs& args = core.raise(Event::Resource, new ResourceArgs(uri));
    args.request.expect_released();
    if (args.response == nullptr) return nullptr;
    args.response->expect_released();
    args.response->expect_body_released();
    // Moved out, so that the encoded body does not stay in memory with the retired response.
    json content = std::move(args.response->content);
    retire(args.response);
    return content;
}

// Raises the event that the relay asks for; the result is what the handlers made of it.
json raise_event(Core& core, const json& message) {
    const std::string type = message["type"];
    if (type == "resource") return request_resource(core, message["uri"]);
    if (type == "navigation")
        return core.raise(Event::Navigation, new NavigationArgs(message["uri"])).cancelled;
    if (type == "new-window") return core.raise(Event::NewWindow, new NewWindowArgs()).handled;
    if (type == "permission") return core.raise(Event::Permission, new PermissionArgs()).state;
    if (type == "process-failed") core.raise(Event::ProcessFailed, new ProcessFailedArgs(message["kind"]));
    if (type == "message") {
        auto& args = core.raise(Event::Message, new MessageArgs(message["source"], message["json"]));
        // The object stays a while, but the text of every poll need not stay with it.
        std::string().swap(args.text);
    }
    return nullptr;
}

}  // namespace

void create_view(const Object& environment, HWND parent, const json& options,
                 std::unique_ptr<Foreign> completed) {
    // The id is taken from the size before the insertion, so the first view is 0 and is found at
    // views[0].
    auto* view = views.emplace_back(new Controller(static_cast<int>(views.size()), environment, parent));
    view->completed = std::move(completed);
    view->page.tell("create", {{"options", options}});
}

void deliver_to_view(const json& message) {
    Controller& view = *views.at(message["view"]);
    json answer;
    if (message["type"] == "created") {
        view.complete(message["result"]);
    } else if (message["type"] == "picture") {
        if (view.surface) view.surface->show_picture(from_base64(message["png"].get<std::string>()));
    } else if (!view.page.closed) {
        answer = raise_event(view.core, message);
    }
    // A closed view answers null, so that a relay that asked is not left waiting.
    if (message.contains("ask")) tell_relay({{"type", "answer"}, {"ask", message["ask"]}, {"value", answer}});
}

}  // namespace trevale::stand_in
