# The Windows resources of a program: the version record, the manifest (per-monitor DPI
# awareness, the UTF-8 code page, the common controls of the desktop's own look) and, given
# one, the icon that Explorer and the taskbar show.
function(nakopus_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON" "")
    set(NAKOPUS_RC_NAME ${target})
    set(NAKOPUS_RC_DESCRIPTION "${arg_DESCRIPTION}")
    set(NAKOPUS_RC_COMPANY "The Накопус developers")
    string(REPLACE "." "," NAKOPUS_VERSION_COMMAS "${PROJECT_VERSION}.0")
    set(NAKOPUS_VERSION_QUAD "${PROJECT_VERSION}.0")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(NAKOPUS_RC_MANIFEST ${dir}/${target}.manifest)
    if(arg_ICON)
        set(NAKOPUS_RC_ICON "1 ICON \"${arg_ICON}\"")
    else()
        set(NAKOPUS_RC_ICON "")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/assets/windows/nakopus.manifest ${NAKOPUS_RC_MANIFEST}
                   @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/assets/windows/program.rc.in ${dir}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
    set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${NAKOPUS_RC_MANIFEST})
endfunction()
