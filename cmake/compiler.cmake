set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(TREVALE_SANITIZERS "" CACHE STRING "The value of -fsanitize for a native build")

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, every checkout on a machine shares one cache.
    set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

# Plans must come out the same to the millisecond in every build, so no operations are fused.
add_compile_options(-g1 -ffp-contract=off)

if(TREVALE_SANITIZERS)
    add_compile_options(-Og -fsanitize=${TREVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TREVALE_SANITIZERS})
else()
    add_compile_options(-O2)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
    # In C++23, GCC 12 defines type_info's operator== both in its header and in its static library.
    add_link_options(-static -Wl,--allow-multiple-definition)
    foreach(library comctl32 crypt32 d2d1 dwmapi dwrite shcore shlwapi version winhttp winmm)
        string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l${library}")
    endforeach()
else()
    # The rooms and the simulated desktop call each other; mold does not mind the order of archives.
    add_link_options(-fuse-ld=mold)
endif()

add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers
    # GCC 12 raises these wrongly inside std::string, std::optional and std::variant.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread>
    # Clang objects to a call inside the standard library's own stable sort.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)
