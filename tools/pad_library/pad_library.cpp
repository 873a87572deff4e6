// Stands in for xinput1_4.dll, since no controller can be plugged into Wine. It shares one file with
// tests/desktop/support/pad.ts, which says what the controller does and learns when it was read. The file
// is mapped, so that a poll costs no more than a real one.
#include <windows.h>

#include <xinput.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace {

struct Reading {
    std::uint32_t connected;
    XINPUT_GAMEPAD pad;
};

struct PadFile {
    // The test fills the other reading and then counts up, so that no poll sees half a change.
    std::atomic<std::uint32_t> changes;
    std::atomic<std::uint32_t> polls;
    std::array<Reading, 2> readings;
    std::array<std::uint32_t, 16384> poll_times_us;  // a ring
};

// The view lasts as long as the process. Null without the file.
PadFile* map_pad_file() {
    HANDLE file = CreateFileW(L"C:\\pad.bin", GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0, sizeof(PadFile), nullptr);
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    CloseHandle(mapping);
    CloseHandle(file);
    return static_cast<PadFile*>(view);
}

std::uint32_t now_us() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::microseconds(1));
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD user_index, XINPUT_STATE* state) {
    static PadFile* const file = map_pad_file();
    if (file == nullptr || user_index != 0) return ERROR_DEVICE_NOT_CONNECTED;

    const std::uint32_t changes = file->changes;
    const Reading reading = file->readings[changes % 2];
    file->poll_times_us[file->polls % file->poll_times_us.size()] = now_us();
    ++file->polls;

    if (reading.connected == 0) return ERROR_DEVICE_NOT_CONNECTED;
    *state = {changes, reading.pad};
    return ERROR_SUCCESS;
}
