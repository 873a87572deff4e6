#include "win32/shell.hpp"

#include <array>
#include <string>

#include <windows.h>

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"
#include "win32/shell_calls.hpp"

namespace trevale {
namespace {

using OptionalPath = std::optional<std::filesystem::path>;

// The file dialogs and the shell's open verb may load shell extensions, which need a single-threaded
// apartment on the calling thread. The commands that call them run on task threads that have none.
class ShellApartment {
public:
    ShellApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ShellApartment(const ShellApartment&) = delete;
    ShellApartment& operator=(const ShellApartment&) = delete;
    ~ShellApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

private:
    HRESULT result_;
};

struct ConfigDialog {
    decltype(&GetOpenFileNameW) show;
    const wchar_t* title;
    DWORD flags;
};

OptionalPath show_config_dialog(const ConfigDialog& dialog, const OptionalPath& initial_folder,
                                std::string_view default_name) {
    std::array<wchar_t, 4096> file{};
    to_utf16(default_name).copy(file.data(), file.size() - 1);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.lpstrFilter = L"Configuração Trevale (*.toml)\0*.toml\0Todos os arquivos (*.*)\0*.*\0";
    request.nFilterIndex = 1;
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrInitialDir = initial_folder ? initial_folder->c_str() : nullptr;
    request.lpstrTitle = dialog.title;
    request.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | dialog.flags;
    request.lpstrDefExt = L"toml";
    const ShellApartment apartment;
    if (dialog.show(&request) == FALSE || file.front() == L'\0') return std::nullopt;
    return std::wstring{file.data(), wcsnlen(file.data(), file.size())};
}

}  // namespace

OptionalPath show_import_config_dialog(const OptionalPath& initial_folder) {
    return show_config_dialog(
        {GetOpenFileNameW, L"Importar configuração do Trevale Macro (.toml)", OFN_FILEMUSTEXIST},
        initial_folder, "");
}

OptionalPath show_export_config_dialog(const OptionalPath& initial_folder, std::string_view default_name) {
    return show_config_dialog(
        {GetSaveFileNameW, L"Exportar configuração do Trevale Macro (.toml)", OFN_OVERWRITEPROMPT},
        initial_folder, default_name);
}

bool ask_yes_no_cancel(std::string_view title, std::string_view text) {
    return MessageBoxW(nullptr, to_utf16(text).c_str(), to_utf16(title).c_str(),
                       MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3) == IDYES;
}

std::int64_t shell_open(std::string_view target) {
    const ShellApartment apartment;
    return reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", to_utf16(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

bool is_process_elevated() {
    HANDLE opened = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened) == FALSE) return false;
    const OwnedHandle token{opened};
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) != FALSE &&
           elevation.TokenIsElevated != 0;
}

}  // namespace trevale
