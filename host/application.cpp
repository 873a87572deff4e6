#include "host/application.hpp"

#include <utility>

#include "host/message_pump.hpp"
#include "host/origin.hpp"
#include "host/page_bridge.hpp"

namespace trevale::host {

Application::Application(const ApplicationContext& context) : context_(context) {}

Application::~Application() = default;

Win32Result<std::unique_ptr<Application>> Application::create(const ApplicationContext& context) {
    std::unique_ptr<Application> application(new Application(context));
    auto pump = MessagePump::create([self = application.get()] { self->run_posted_tasks(); });
    if (!pump) return std::unexpected(pump.error());
    application->pump_ = std::move(*pump);
    return application;
}

int Application::run(Hooks hooks) {
    hooks_ = std::move(hooks);
    hooks_.setup();
    pump_->run();

    // Taken out first, so that they are destroyed outside the lock.
    decltype(windows_) windows;
    decltype(posted_) posted;
    const std::scoped_lock lock(mutex_);
    ended_ = true;
    windows.swap(windows_);
    posted.swap(posted_);
    return exit_code_;
}

bool Application::post(Task task) {
    {
        const std::scoped_lock lock(mutex_);
        if (ended_) return false;
        posted_.push_back(std::move(task));
    }
    pump_->wake();
    return true;
}

// One at a time, because a task may enter a message loop that comes back here.
void Application::run_posted_tasks() {
    while (true) {
        std::unique_lock lock(mutex_);
        if (ended_ || posted_.empty()) return;
        Task task = std::move(posted_.front());
        posted_.pop_front();
        lock.unlock();
        task();
    }
}

void Application::emit(std::string_view event, std::string payload) {
    post([this, event = std::string(event), payload = std::move(payload)] {
        for (const auto& [label, window] : windows_) {
            if (window.bridge) window.bridge->emit(event, payload);
        }
    });
}

void Application::exit(int code) {
    post([this, code] { request_exit(code); });
}

void Application::request_exit(int code) {
    if (!hooks_.may_exit()) return;
    exit_code_ = code;
    pump_->stop();
    const std::scoped_lock lock(mutex_);
    ended_ = true;
}

bool Application::has_window(std::string_view label) const {
    const std::scoped_lock lock(mutex_);
    return windows_.contains(label);
}

std::shared_ptr<WebWindow> Application::find_webview_window(std::string_view label) const {
    const auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.native;
}

void Application::create_window(const WindowOptions& options, WindowHooks hooks) {
    auto native = WebWindow::create(options, window_events(options.label));
    if (!native) return hooks.created(std::unexpected(native.error()));
    const std::scoped_lock lock(mutex_);
    windows_.emplace(options.label, Window{std::move(*native), nullptr, std::move(hooks)});
}

WebWindow::Events Application::window_events(const std::string& label) {
    return {
        .created = [this, label](const auto& result) { window_created(label, result); },
        .destroyed = [this, label] { window_destroyed(label); },
        .may_navigate =
            [this, label](std::string_view address) {
                if (is_local(address)) start_document(label);
                return is_local(address);
            },
        .serve = [this](std::string_view address) { return serve(address); },
        .message =
            [this, label](std::string_view source, std::string_view json) {
                // The copy keeps the bridge alive through a command that closes its window.
                if (const auto bridge = windows_.at(label).bridge) bridge->receive(source, json);
            },
    };
}

Application::Window Application::take_window(const std::string& label) {
    const std::scoped_lock lock(mutex_);
    return std::move(windows_.extract(label).mapped());
}

void Application::window_created(const std::string& label, const Win32Result<>& result) {
    if (!result) return take_window(label).hooks.created(std::unexpected(result.error()));
    Window& window = windows_.at(label);
    std::exchange(window.hooks.created, nullptr)(window.native.get());
}

void Application::window_destroyed(const std::string& label) {
    const Window window = take_window(label);
    if (window.hooks.created) {
        window.hooks.created(win32_failure(Win32Error::Api{"WebView2", "janela fechada durante a criação"}));
    } else {
        window.hooks.destroyed();
    }
    if (windows_.empty()) request_exit(0);
}

void Application::start_document(const std::string& label) {
    Window& window = windows_.at(label);
    window.bridge = PageBridge::create({
        .window_label = label,
        .permissions = context_.permissions,
        .handler = hooks_.commands,
        .send_to_page = [native = window.native](std::string_view json) { native->post_message(json); },
        .post_to_main_thread = [this](std::function<void()> task) { post(std::move(task)); },
    });
}

HttpResponse Application::serve(std::string_view address) const {
    const auto path = local_path(address);
    auto asset = path ? serve_asset(context_.assets, context_.security_policy, *path) : std::nullopt;
    if (!asset) return {.status = 404, .reason = "Not Found", .headers = {}, .body = {}};

    std::string headers = "Content-Type: " + std::string(asset->media_type);
    if (!asset->policy.empty()) headers += "\r\nContent-Security-Policy: " + asset->policy;
    return {.status = 200, .reason = "OK", .headers = std::move(headers), .body = std::move(asset->body)};
}

}  // namespace trevale::host
