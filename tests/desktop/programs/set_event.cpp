// Sets the named event, waiting up to half a minute for it to exist.
#include <windows.h>

int wmain(int /*argc*/, wchar_t** argv) {
    for (int attempt = 0; attempt < 600; ++attempt, Sleep(50)) {
        if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1])) return SetEvent(event) ? 0 : 1;
    }
    return 1;
}
