# A room is a folder built as one library. Its *_win.cpp files go into the Windows build alone; natively
# tests/support stands in for them.
function(add_room room)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${room}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main_win\\.cpp$")
    if(NOT WIN32)
        list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
    endif()
    file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
    add_library(${room} STATIC ${sources} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    target_include_directories(${room} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${room} PUBLIC warnings ${ARGN})
endfunction()
