#include "tests/support/simulated_host.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "host/message_pump.hpp"
#include "tests/support/virtual_clock.hpp"

namespace trevale {
namespace {

test::SimulatedHost* simulated = nullptr;
host::MessagePump* pump = nullptr;
Sender<host::Task> message_queue;

void destroy_window(test::SimulatedWebWindow& window) {
    if (std::exchange(window.open, false)) window.events.destroyed();
}

}  // namespace

namespace host {

struct MessagePump::Native {
    std::function<void()> on_wake;
    Receiver<Task> messages;
    bool stopped = false;
};

MessagePump::MessagePump(std::unique_ptr<Native> native) : native_(std::move(native)) {
    pump = this;
}

MessagePump::~MessagePump() = default;

Win32Result<std::unique_ptr<MessagePump>> MessagePump::create(std::function<void()> on_wake) {
    auto ends = make_channel<Task>(10'000);
    message_queue = std::move(ends.sender);
    auto native = std::make_unique<Native>(std::move(on_wake), std::move(ends.receiver));
    return std::unique_ptr<MessagePump>(new MessagePump(std::move(native)));
}

void MessagePump::run() {
    while (!native_->stopped) native_->messages.recv().value()();
}

void MessagePump::wake() {
    message_queue.try_send([this] { native_->on_wake(); });
}

void MessagePump::stop() {
    native_->stopped = true;
}

struct WebWindow::Native {
    test::SimulatedWebWindow& window;
};

WebWindow::WebWindow(std::shared_ptr<Native> native) : native_(std::move(native)) {}

WebWindow::~WebWindow() {
    native_->window.open = false;
}

Win32Result<std::shared_ptr<WebWindow>> WebWindow::create(const WindowOptions& options, Events events) {
    auto& window = simulated->windows.emplace_back(options, std::move(events));
    message_queue.try_send([&window] {
        if (!window.open) return;
        if (!simulated->web_view_installed)
            return window.events.created(win32_failure(Win32Error::Api{"WebView2", "ausente"}));
        window.events.created({});
        window.events.may_navigate(fmt::format("{}/{}", page_origin, window.options.page));
    });
    return std::shared_ptr<WebWindow>(new WebWindow(std::make_shared<Native>(window)));
}

WindowId WebWindow::native_handle() const {
    return simulated->window_handle;
}

void WebWindow::unminimize() {}

void WebWindow::show() {}

void WebWindow::focus() {
    ++native_->window.reveals;
}

void WebWindow::destroy() {
    destroy_window(native_->window);
}

void WebWindow::post_message(std::string_view json) {
    native_->window.received.emplace_back(json);
}

Win32Result<std::optional<std::uint32_t>> WebWindow::watch_processes(ProcessFailed on_failure) {
    native_->window.process_failed = std::move(on_failure);
    return 4242;
}

struct TrayIcon::Native {};

TrayIcon::TrayIcon(std::unique_ptr<Native> native) : native_(std::move(native)) {}

TrayIcon::~TrayIcon() = default;

Win32Result<std::unique_ptr<TrayIcon>> TrayIcon::create(Options options) {
    simulated->tray = std::move(options);
    return std::unique_ptr<TrayIcon>(new TrayIcon(nullptr));
}

void TrayIcon::set_item_text(std::string_view id, std::string_view text) {
    std::ranges::find(simulated->tray->menu, id, &MenuItem::id)->text = text;
}

}  // namespace host

namespace test {

SimulatedHost::SimulatedHost() {
    simulated = this;
}

SimulatedHost::~SimulatedHost() {
    message_queue = {};
    simulated = nullptr;
}

void SimulatedHost::start(host::Application& application, host::Application::Hooks hooks) {
    main_thread_ =
        Thread::spawn("main", [&, hooks = std::move(hooks)] { exit_code = application.run(hooks); }).value();
    settle();
}

void SimulatedHost::stop() {
    on_main_thread([] { pump->stop(); });
    main_thread_.join();
}

void SimulatedHost::on_main_thread(host::Task task) {
    message_queue.try_send(std::move(task));
    settle();
}

void SimulatedHost::send(std::string message, std::string_view source) {
    on_main_thread([&] {
        if (window().open) window().events.message(source, message);
    });
}

std::string SimulatedHost::invoke(std::string_view command, std::string_view arguments) {
    const auto start = fmt::format(R"({{"id":{},)", ++last_request_);
    const auto& received = window().received;
    send(fmt::format(R"({}"command":"{}","args":{}}})", start, command, arguments));
    const auto reply =
        std::ranges::find_if(received, [&](const auto& text) { return text.starts_with(start); });
    return reply == received.end() ? "" : "{" + reply->substr(start.size());
}

void SimulatedHost::fail_process(std::optional<std::uint32_t> kind) {
    on_main_thread([&] { window().process_failed(kind); });
}

void SimulatedHost::close_window() {
    on_main_thread([&] { destroy_window(window()); });
}

void SimulatedHost::choose_tray_item(std::string_view text) {
    on_main_thread([&] {
        const auto item = std::ranges::find(tray->menu, text, &host::TrayIcon::MenuItem::text);
        if (item != tray->menu.end()) tray->on_menu_item(item->id);
    });
}

}  // namespace test
}  // namespace trevale
