#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The line to the test's relay (tests/desktop/support/webview.ts), which drives Chromium: one JSON
// object a line over loopback TCP, on the port that WEBVIEW_RELAY_PORT names.
namespace trevale::stand_in {

using nlohmann::json;

// The first call makes this thread the apartment, where `on_message` and deferred tasks then run.
bool connect_relay(std::function<void(const json&)> on_message);
bool on_apartment_thread();

void tell_relay(const json& message);
// Runs a task from the message loop, after the present call has returned.
void defer(std::function<void()> task);

// The program broke a rule of the real runtime. The relay fails the test.
void report_violation(const std::string& text);

std::string narrow(const wchar_t* text);
std::wstring widen(std::string_view text);
std::string to_base64(std::string_view bytes);
std::string from_base64(std::string_view text);

}  // namespace trevale::stand_in
