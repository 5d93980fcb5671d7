# The user guide (docs/user-guide.md) as an HTML page with its pictures, rendered by cmark and
# installed with the program; the banner's link opens it when the build names no web address.
# It lies where the program finds it from its own folder: under share/nakopus on Linux, beside
# the programs on Windows. The build renders it to the same place relative to the built
# program, so a program run from the build folder finds the build's copy.
find_program(NAKOPUS_CMARK cmark)
if(NOT NAKOPUS_CMARK)
    message(FATAL_ERROR "cmark, which renders the user guide, is missing: "
                        "apt-get install cmark (bash scripts/install-deps.sh installs it)")
endif()

if(WIN32)
    set(NAKOPUS_USER_GUIDE_DIR .)
    set(NAKOPUS_USER_GUIDE user-guide.html)
else()
    set(NAKOPUS_USER_GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/nakopus)
    file(RELATIVE_PATH NAKOPUS_USER_GUIDE ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_DATADIR}/nakopus/user-guide.html)
endif()

# The folder the program is built in (ui/), and the guide's place relative to it.
cmake_path(ABSOLUTE_PATH NAKOPUS_USER_GUIDE BASE_DIRECTORY ${PROJECT_BINARY_DIR}/ui NORMALIZE
           OUTPUT_VARIABLE guide)
cmake_path(GET guide PARENT_PATH guide_dir)
set(guide_source ${PROJECT_SOURCE_DIR}/docs/user-guide.md)
set(guide_pictures main-window.png schedule-window.png comparison-window.png)
set(guide_files ${guide})
foreach(picture ${guide_pictures})
    list(APPEND guide_files ${guide_dir}/${picture})
endforeach()
add_custom_command(
    OUTPUT ${guide_files}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${NAKOPUS_CMARK} -DSOURCE=${guide_source} -DOUTPUT=${guide}
            -P ${PROJECT_SOURCE_DIR}/cmake/RenderUserGuide.cmake
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${guide_pictures} ${guide_dir}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/docs
    DEPENDS ${guide_source} ${PROJECT_SOURCE_DIR}/cmake/RenderUserGuide.cmake
            ${PROJECT_SOURCE_DIR}/docs/user-guide.html.in
    VERBATIM)
add_custom_target(nakopus_user_guide ALL DEPENDS ${guide_files})
install(FILES ${guide_files} DESTINATION ${NAKOPUS_USER_GUIDE_DIR} COMPONENT program)
