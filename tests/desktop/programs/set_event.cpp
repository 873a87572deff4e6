// Sets the named event, waiting up to half a minute for it to exist. A failure says why on stderr.
#include <windows.h>

#include <cstdio>

int wmain(int /*argc*/, wchar_t** argv) {
    DWORD error = 0;
    for (int attempt = 0; attempt < 600; ++attempt, Sleep(50)) {
        HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1]);
        if (event == nullptr) {
            error = GetLastError();
            continue;
        }
        if (SetEvent(event)) return 0;
        std::fprintf(stderr, "SetEvent failed: error %lu\n", GetLastError());
        return 1;
    }
    std::fprintf(stderr, "OpenEventW failed for 30 s: error %lu\n", error);
    return 1;
}
