#include "win32/staged_program.hpp"

#include <string>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"

namespace trevale {

struct StagedProgram::State {
    Path path;
    OwnedHandle file;
    bool started = false;
};

StagedProgram::StagedProgram(std::unique_ptr<State> state) : state_(std::move(state)) {}

StagedProgram::~StagedProgram() {
    state_->file = {};
    if (!state_->started) delete_file(state_->path);
}

Win32Result<std::unique_ptr<StagedProgram>> StagedProgram::create(const Path& path, std::string_view bytes) {
    OwnedHandle writing(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!writing) return last_api_failure("CreateFileW");
    std::unique_ptr<StagedProgram> program(
        new StagedProgram(std::make_unique<State>(path, std::move(writing))));
    OwnedHandle& file = program->state_->file;
    DWORD size = 0;
    if (WriteFile(file.get(), bytes.data(), bytes.size(), &size, nullptr) == FALSE)
        return last_api_failure("WriteFile");

    // Windows starts no file that is open for writing, so the lock has to be a second handle. Reading back
    // through it shows that nothing was changed between the two, and that no link took the file's place.
    file = {};
    file = OwnedHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return last_api_failure("CreateFileW");
    std::string stored(bytes.size() + 1, '\0');
    if (ReadFile(file.get(), stored.data(), stored.size(), &size, nullptr) == FALSE)
        return last_api_failure("ReadFile");
    stored.resize(size);
    if (stored != bytes) return win32_failure(Win32Error::Api{"ReadFile", "o arquivo gravado foi alterado"});
    return program;
}

Win32Result<> StagedProgram::start(std::string_view arguments) {
    const std::wstring parameters = to_utf16(arguments);
    // The process is about to end, so the shell must not finish the job in the background.
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                              .lpVerb = L"open",
                              .lpFile = state_->path.c_str(),
                              .lpParameters = parameters.c_str(),
                              .nShow = SW_SHOWNORMAL};
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    state_->started = ShellExecuteExW(&request) != FALSE;
    const Win32Result<> result = state_->started ? Win32Result<>() : last_api_failure("ShellExecuteExW");
    if (SUCCEEDED(com)) CoUninitialize();
    return result;
}

}  // namespace trevale
