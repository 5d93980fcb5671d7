# The user guide as HTML pages with their pictures, rendered by cmark and installed with the
# program: the Russian guide (docs/ru/user-guide.md), which the banner's link opens when the
# build names no web address, and the English one (docs/user-guide.md) for those who read the
# sources. They lie where the program finds them from its own folder: under share/nakopus on
# Linux, beside the programs on Windows; the Russian page in ru/ below the English one, as in
# docs/, so that both reach the same pictures by the same relative paths. The build renders
# them to the same places relative to the built program, so a program run from the build
# folder finds the build's copy.
find_program(NAKOPUS_CMARK cmark)
if(NOT NAKOPUS_CMARK)
    message(FATAL_ERROR "cmark, which renders the user guide, is missing: "
                        "apt-get install cmark (bash scripts/install-deps.sh installs it)")
endif()

if(WIN32)
    set(NAKOPUS_USER_GUIDE_DIR .)
    set(guides_folder .)
else()
    set(NAKOPUS_USER_GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/nakopus)
    file(RELATIVE_PATH guides_folder ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_DATADIR}/nakopus)
endif()
# The page the banner's link opens, relative to the program's folder.
cmake_path(APPEND guides_folder ru user-guide.html OUTPUT_VARIABLE NAKOPUS_USER_GUIDE)
cmake_path(NORMAL_PATH NAKOPUS_USER_GUIDE)

# The guides' folder in the build, from the folder the program is built in (ui/).
cmake_path(ABSOLUTE_PATH guides_folder BASE_DIRECTORY ${PROJECT_BINARY_DIR}/ui NORMALIZE
           OUTPUT_VARIABLE guide_dir)
string(REGEX REPLACE "/$" "" guide_dir ${guide_dir})

# One page for each language: its Markdown in docs/, its page and its folder below the guides'
# folder, the same relative path in both.
set(guide_pages)
function(nakopus_guide_page language folder)
    set(source ${PROJECT_SOURCE_DIR}/docs/${folder}user-guide.md)
    set(page ${guide_dir}/${folder}user-guide.html)
    add_custom_command(
        OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -DCMARK=${NAKOPUS_CMARK} -DSOURCE=${source} -DOUTPUT=${page}
                -DLANGUAGE=${language} -P ${PROJECT_SOURCE_DIR}/cmake/RenderUserGuide.cmake
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/RenderUserGuide.cmake
                ${PROJECT_SOURCE_DIR}/docs/user-guide.html.in
        VERBATIM)
    install(FILES ${page} DESTINATION ${NAKOPUS_USER_GUIDE_DIR}/${folder} COMPONENT program)
    set(guide_pages ${guide_pages} ${page} PARENT_SCOPE)
endfunction()
nakopus_guide_page(en "")
nakopus_guide_page(ru ru/)

set(guide_pictures main-window.png schedule-window.png comparison-window.png dated-window.png
                   statement-window.png)
# Each picture its own copy, which makes the folder first: a parallel build runs the copies
# and the pages in any order, and nothing else has made the folder when a copy runs first.
set(picture_files)
foreach(picture ${guide_pictures})
    set(source ${PROJECT_SOURCE_DIR}/docs/${picture})
    set(copy ${guide_dir}/${picture})
    add_custom_command(
        OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${guide_dir}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND picture_files ${copy})
endforeach()
add_custom_target(nakopus_user_guide ALL DEPENDS ${guide_pages} ${picture_files})
install(FILES ${picture_files} DESTINATION ${NAKOPUS_USER_GUIDE_DIR} COMPONENT program)
