# trevale-setup.exe: the per-user installer, which is also what an update downloads.
add_custom_command(OUTPUT trevale-setup.exe notices.txt
    COMMAND packaging/write_notices ${CMAKE_BINARY_DIR}/notices.txt
    COMMAND env LC_ALL=C.UTF-8 makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
        -DBUILD=${CMAKE_BINARY_DIR} -DOUTPUT=${CMAKE_BINARY_DIR}/trevale-setup.exe packaging/installer.nsi
    DEPENDS trevale packaging/installer.nsi packaging/write_notices
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building the installer"
    VERBATIM)
add_custom_target(installer ALL DEPENDS trevale-setup.exe)
