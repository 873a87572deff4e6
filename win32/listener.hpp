#pragma once

#include <cstdint>
#include <functional>

#include "win32/error.hpp"

// The two threads that the system calls back: each installs its hooks and then serves messages.
namespace trevale {

class HookFilter;
class TargetSearch;

enum class ListenerId : std::uint32_t {};

// The values are the system's message numbers.
enum class ListenerMessage : std::uint32_t { Quit = 0x12, Rescan = 0x8001 };

// Called once the hooks are in place. From then on, messages can be posted to the listener.
using OnListening = std::function<void(ListenerId)>;

// Both run until `Quit`, and leave no hook behind. They fail only before `on_listening`.
Win32Result<> listen_to_input(HookFilter& filter, const OnListening& on_listening);
Win32Result<> listen_to_windows(TargetSearch& search, const OnListening& on_listening);

Win32Result<> post_to_listener(ListenerId listener, ListenerMessage message);

}  // namespace trevale
