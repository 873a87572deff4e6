# Builds ui/ with Vite and packs the result into a source file of the program.
set(packaged_page ${CMAKE_BINARY_DIR}/generated/packaged_page.cpp)

file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ui/*)
list(FILTER page_sources EXCLUDE REGEX "\\.test\\.tsx?$")

add_custom_command(OUTPUT ${packaged_page}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/node vite build --logLevel warn --outDir ${CMAKE_BINARY_DIR}/page
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/node tsx packaging/pack_page.ts ${CMAKE_BINARY_DIR}/page ${packaged_page}
    DEPENDS ${page_sources} vite.config.ts package-lock.json packaging/pack_page.ts
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building and packing the settings page")
