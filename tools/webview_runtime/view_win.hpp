#pragma once

#include <memory>

#include "tools/webview_runtime/object_win.hpp"
#include "tools/webview_runtime/relay_win.hpp"

namespace trevale::stand_in {

// Asks the relay for a browser page; `completed` is called when it answers. `options` is what the
// program gave its environment.
void create_view(const Object& environment, HWND parent, const json& options,
                 std::unique_ptr<Foreign> completed);

// Hands a message of the relay to the view that it names.
void deliver_to_view(const json& message);

}  // namespace trevale::stand_in
