# Run by the package's install for each program: NAKOPUS_PROGRAM is the program as built, with
# its debug information. Writes that information into a file named by the program's build ID
# (under lib/debug/.build-id, where debuggers look it up) and, with NAKOPUS_STRIP_INSTALLED,
# strips the installed copy as Debian ships programs and links it to that file.
# (file(INSTALL) puts DESTDIR in front of the destination itself.)
execute_process(COMMAND readelf -n ${NAKOPUS_PROGRAM} OUTPUT_VARIABLE notes
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${NAKOPUS_PROGRAM} has no build ID")
endif()
set(symbols_dir lib/debug/.build-id/${CMAKE_MATCH_1})
set(symbols_name ${CMAKE_MATCH_2}.debug)

# The same bytes for both packages: objcopy's output depends only on the program.
get_filename_component(work_dir ${NAKOPUS_PROGRAM} DIRECTORY)
set(symbols ${work_dir}/${symbols_name})
execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections ${NAKOPUS_PROGRAM}
                        ${symbols}
                COMMAND_ERROR_IS_FATAL ANY)

if(NAKOPUS_STRIP_INSTALLED)
    execute_process(COMMAND objcopy --strip-all --remove-section=.comment
                            --add-gnu-debuglink=${symbols} ${NAKOPUS_STRIP_INSTALLED}
                    COMMAND_ERROR_IS_FATAL ANY)
else()
    file(INSTALL ${symbols} DESTINATION ${CMAKE_INSTALL_PREFIX}/${symbols_dir}
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
file(REMOVE ${symbols})
