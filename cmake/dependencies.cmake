# Everything comes from Debian's packages; scripts/setup installs them and unpacks the two sources.

# The cross compiler must never see /usr/include, so the portable headers are linked into the build tree.
set(third_party_include ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${third_party_include})
foreach(library boost fmt nlohmann toml++)
    file(CREATE_LINK /usr/include/${library} ${third_party_include}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${third_party_include})

# fmt is compiled once instead of in every file that uses it.
file(CONFIGURE OUTPUT generated/fmt.cpp CONTENT [[
#include <fmt/format-inl.h>
namespace fmt::detail {
template auto dragonbox::to_decimal(float) noexcept -> dragonbox::decimal_fp<float>;
template auto dragonbox::to_decimal(double) noexcept -> dragonbox::decimal_fp<double>;
template locale_ref::locale_ref(const std::locale&);
template auto locale_ref::get<std::locale>() const -> std::locale;
template auto thousands_sep_impl(locale_ref) -> thousands_sep_result<char>;
template auto decimal_point_impl(locale_ref) -> char;
template void buffer<char>::append(const char*, const char*);
template void vformat_to(buffer<char>&, string_view, format_args, locale_ref);
}
]])
add_library(fmt STATIC ${CMAKE_BINARY_DIR}/generated/fmt.cpp)

set(googletest /usr/src/googletest/googletest)
add_library(gtest STATIC EXCLUDE_FROM_ALL ${googletest}/src/gtest-all.cc ${googletest}/src/gtest_main.cc)
target_include_directories(gtest SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
target_compile_options(gtest PRIVATE -O0)

if(WIN32)
    set(sodium ${CMAKE_SOURCE_DIR}/build/sources/libsodium)
    set(brotli ${CMAKE_SOURCE_DIR}/build/sources/brotli/c)
    if(NOT EXISTS ${sodium} OR NOT EXISTS ${brotli})
        message(FATAL_ERROR "The sources of libsodium and Brotli are missing: run scripts/setup.")
    endif()

    file(GLOB_RECURSE sodium_sources ${sodium}/src/libsodium/*.c)
    configure_file(${sodium}/builds/msvc/version.h ${third_party_include}/sodium/version.h COPYONLY)
    add_library(sodium STATIC ${sodium_sources})
    target_include_directories(sodium SYSTEM PUBLIC ${sodium}/src/libsodium/include
        ${sodium}/src/libsodium/include/sodium PRIVATE ${third_party_include}/sodium)
    target_compile_definitions(sodium PUBLIC SODIUM_STATIC PRIVATE CONFIGURED=1 NATIVE_LITTLE_ENDIAN HAVE_TI_MODE)
    target_compile_options(sodium PRIVATE -w)

    file(GLOB brotli_sources ${brotli}/common/*.c ${brotli}/dec/*.c)
    add_library(brotli STATIC ${brotli_sources})
    target_include_directories(brotli SYSTEM PUBLIC ${brotli}/include)
    target_compile_options(brotli PRIVATE -w)
else()
    add_library(brotli INTERFACE)
    target_link_libraries(brotli INTERFACE brotlidec)
endif()
