#pragma once

#include <string_view>

// The settings window exists only while it is needed. It is built hidden, shown once its page has
// drawn itself, and rebuilt when the web view fails. Failures are logged and go no further.
namespace trevale {

struct Shell;

// Creates the window, or brings it to the front, or replaces one whose page never came or has died.
// Main thread only.
void open_settings_window(Shell& shell);

// Brings the window to the front if it exists and has content. Main thread only.
void restore_settings_window(Shell& shell);

// For the page in the window `label`, once it has drawn itself. Main thread only.
void mark_shown_and_reveal(Shell& shell, std::string_view label);

// Also true while it is being created or rebuilt. From any thread.
bool is_settings_window_open(const Shell& shell);

// Starts to replace the window with a new generation, unless that is under way. From any thread.
void recreate_settings_window(Shell& shell);

}  // namespace trevale
