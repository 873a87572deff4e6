enable_language(RC)
configure_file(packaging/trevale.rc.in generated/trevale.rc)
configure_file(packaging/trevale.manifest.in generated/trevale.manifest)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/trevale.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_BINARY_DIR}/generated/trevale.manifest;${CMAKE_SOURCE_DIR}/packaging/icons/icon.ico")

include(cmake/page.cmake)

add_executable(trevale WIN32 app/main_win.cpp ${packaged_page} ${CMAKE_BINARY_DIR}/generated/trevale.rc)
target_link_libraries(trevale PRIVATE app)
# 8 MiB of stack for the main thread, which builds the page's context and runs the web view, and for every
# thread started without a size of its own.
target_link_options(trevale PRIVATE -municode -Wl,--stack,8388608)

# The symbols stay behind in trevale.debug, where scripts/symbolize looks up a crash report's addresses.
add_custom_command(TARGET trevale POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug trevale.exe trevale.debug
    COMMAND ${CMAKE_STRIP} trevale.exe
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
