#pragma once

#include <charconv>
#include <string_view>

namespace trevale::host::webview2 {

// The release whose interfaces we declare.
inline constexpr const wchar_t* target_browser_version = L"99.0.1150.38";
inline constexpr unsigned minimum_runtime_build = 1150;

// An installed runtime's folder is named after its version, whose third number is the build.
inline bool is_supported_runtime(std::string_view folder) {
    auto version = folder.substr(folder.find_last_of("\\/") + 1);
    for (int skipped = 0; skipped < 2; ++skipped) {
        const auto dot = version.find('.');
        if (dot == std::string_view::npos) return false;
        version.remove_prefix(dot + 1);
    }
    unsigned build = 0;
    std::from_chars(version.begin(), version.end(), build);
    return build >= minimum_runtime_build;
}

}  // namespace trevale::host::webview2
