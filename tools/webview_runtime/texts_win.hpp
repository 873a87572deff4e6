#pragma once

#include <string>

#include <windows.h>

// The texts that the runtime hands out belong to the program, which must give each one back with
// CoTaskMemFree. A spy on the task allocator sees them come back.
namespace trevale::stand_in {

// A copy of `text` for a getter of `interface_name`, made with the task allocator.
HRESULT lend_text(const std::string& text, const char* interface_name, LPWSTR* result);

// Reports every text that was lent and not yet freed, and forgets it.
void expect_texts_freed();

// Whether a text that the program handed out came from the task allocator, which is to free it.
bool made_by_task_allocator(const void* text);

}  // namespace trevale::stand_in
