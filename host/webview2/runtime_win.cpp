#include "host/webview2/runtime_win.hpp"

#include <optional>
#include <string>

#include <shlwapi.h>

#include "base/handle_win.hpp"
#include "base/process.hpp"
#include "base/text.hpp"
#include "host/webview2/runtime_version.hpp"
#include "win32/hresult_win.hpp"

namespace trevale::host::webview2 {
namespace {

constexpr const wchar_t* stable_runtime_key =
    LR"(SOFTWARE\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5})";

constexpr const char* loader_export = "CreateCoreWebView2EnvironmentWithOptions";
using LoaderEntry = HRESULT(PCWSTR runtime_folder, PCWSTR user_data, Options*, EnvironmentCreated*);

constexpr const char* runtime_export = "CreateWebViewEnvironmentWithOptionsInternal";
constexpr std::int32_t installed_runtime_type = 0;
using RuntimeEntry = HRESULT(bool, std::int32_t runtime_type, PCWSTR user_data, IUnknown*,
                             EnvironmentCreated*);

// The runtime only reads its options.
class FixedOptions final : public Implements<Options> {
public:
    explicit FixedOptions(std::wstring browser_arguments)
        : browser_arguments_(std::move(browser_arguments)) {}

    HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) override {
        return SHStrDupW(browser_arguments_.c_str(), value);
    }
    HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) override {
        *value = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) override {
        return SHStrDupW(target_browser_version, value);
    }
    HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* value) override {
        *value = FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) override { return E_NOTIMPL; }

private:
    std::wstring browser_arguments_;
};

std::optional<std::filesystem::path> loader_library() {
    const auto program = executable_path();
    if (!program) return std::nullopt;
    auto library = program->parent_path() / L"WebView2Loader.dll";
    if (!path_exists(library)) return std::nullopt;
    return library;
}

std::optional<std::wstring> registered_folder(HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, stable_runtime_key, 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring folder(4096, L'\0');
    auto bytes = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
    const LSTATUS status =
        RegGetValueW(key, nullptr, L"EBWebView", RRF_RT_REG_SZ, nullptr, folder.data(), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return folder.c_str();
}

std::optional<std::filesystem::path> installed_library() {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const auto folder = registered_folder(root);
        if (!folder || !is_supported_runtime(to_utf8(*folder))) continue;
        auto library = std::filesystem::path(*folder) / LR"(EBWebView\x64\EmbeddedBrowserWebView.dll)";
        if (path_exists(library)) return library;
    }
    return std::nullopt;
}

// The library stays loaded: the runtime's objects and threads outlive any one window.
template <typename Entry, typename... Arguments>
Win32Result<> call_export(const std::filesystem::path& library, const char* name, Arguments... arguments) {
    HMODULE module = LoadLibraryW(library.c_str());
    if (module == nullptr) return last_api_failure("LoadLibraryW");
    Entry* entry = find_export<Entry>(module, name);
    if (entry == nullptr) return last_api_failure("GetProcAddress");
    return check(name, entry(arguments...));
}

}  // namespace

Win32Result<> create_environment(const std::filesystem::path& user_data_dir,
                                 std::string_view browser_arguments, EnvironmentCreated* handler) {
    const ComPtr<Options> options = new FixedOptions(to_utf16(browser_arguments));
    // The runtime would take a relative folder from the program's own, not from the current one.
    std::error_code ignored;
    const auto user_data = std::filesystem::absolute(user_data_dir, ignored);

    if (const auto loader = loader_library()) {
        return call_export<LoaderEntry>(*loader, loader_export, nullptr, user_data.c_str(), options.Get(),
                                        handler);
    }
    if (const auto runtime = installed_library()) {
        return call_export<RuntimeEntry>(*runtime, runtime_export, true, installed_runtime_type,
                                         user_data.c_str(), options.Get(), handler);
    }
    return win32_failure(Win32Error::Api{loader_export, "o WebView2 Runtime não está instalado"});
}

}  // namespace trevale::host::webview2
