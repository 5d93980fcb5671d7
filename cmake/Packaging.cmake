# Install rules for the desktop and the Debian package built from them with CPack.
# Folders made by the install are 0755 whatever the umask, as in any Debian package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(NAKOPUS_APP_ID "example.nakopus.nakopus")

# A home page only when the build names a web address: the user guide is no page on the web.
set(NAKOPUS_METAINFO_HOMEPAGE "")
if(NAKOPUS_MAKER_URL)
    set(NAKOPUS_METAINFO_HOMEPAGE "  <url type=\"homepage\">${NAKOPUS_MAKER_URL}</url>\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/nakopus.desktop.in
               ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/nakopus.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.metainfo.xml @ONLY)

# Two packages: nakopus, everything below but the debug information, and nakopus-dbgsym with
# the programs' debug information.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
install(TARGETS nakopus nakopus-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A package build (an install by component) strips the installed programs and moves their
# debug information to the symbols package; a plain install keeps it in the programs.
foreach(program nakopus nakopus-report)
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}")
    install(CODE "if(CMAKE_INSTALL_COMPONENT)
        set(NAKOPUS_PROGRAM $<TARGET_FILE:${program}>)
        set(NAKOPUS_STRIP_INSTALLED \"${installed}\")
        include(${PROJECT_SOURCE_DIR}/cmake/DebugSymbols.cmake)
    endif()")
    install(CODE "set(NAKOPUS_PROGRAM $<TARGET_FILE:${program}>)
        unset(NAKOPUS_STRIP_INSTALLED)
        include(${PROJECT_SOURCE_DIR}/cmake/DebugSymbols.cmake)"
            COMPONENT dbgsym EXCLUDE_FROM_ALL)
    # Every library function resolved at start, so that the relocations can be read-only.
    target_link_options(${program} PRIVATE -Wl,-z,relro,-z,now)
endforeach()
# The symbols package's documentation folder is the program's, as in Debian's own symbols
# packages.
install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc)
    file(CREATE_LINK nakopus \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}-dbgsym
         SYMBOLIC)"
        COMPONENT dbgsym EXCLUDE_FROM_ALL)

# The release the package is built on and for: Debian 12 gets 1.1.0-1~deb12, Debian 13
# 1.1.0-1~deb13, so both packages can sit side by side and the newer release's sorts higher.
cmake_host_system_information(RESULT NAKOPUS_DISTRO QUERY DISTRIB_ID DISTRIB_VERSION_ID
                              DISTRIB_VERSION_CODENAME)
list(GET NAKOPUS_DISTRO 0 NAKOPUS_DISTRO_ID)
list(GET NAKOPUS_DISTRO 1 NAKOPUS_DISTRO_VERSION)
list(GET NAKOPUS_DISTRO 2 NAKOPUS_DEB_SUITE)
set(NAKOPUS_DEB_RELEASE 1)
set(NAKOPUS_DEB_RELEASE_NAME "Debian")
if(NAKOPUS_DISTRO_ID STREQUAL "debian" AND NAKOPUS_DISTRO_VERSION MATCHES "^[0-9]+$")
    string(APPEND NAKOPUS_DEB_RELEASE "~deb${NAKOPUS_DISTRO_VERSION}")
    string(APPEND NAKOPUS_DEB_RELEASE_NAME " ${NAKOPUS_DISTRO_VERSION}")
endif()
# From Debian 13 on, AppStream 1.0 warns of a metainfo without a home page and lintian fails
# the package on it; Debian 12's lintian knows no such tag and refuses an override of it.
if(NOT NAKOPUS_MAKER_URL AND NAKOPUS_DISTRO_ID STREQUAL "debian" AND
   (NAKOPUS_DISTRO_VERSION VERSION_GREATER_EQUAL 13 OR NOT NAKOPUS_DISTRO_VERSION MATCHES "^[0-9]+$"))
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME nakopus)
endif()
if(NOT NAKOPUS_DEB_SUITE)
    set(NAKOPUS_DEB_SUITE unstable)
endif()
set(NAKOPUS_DEB_VERSION ${PROJECT_VERSION}-${NAKOPUS_DEB_RELEASE})

# Every time stamp in the package is the last commit's (or SOURCE_DATE_EPOCH's, when given),
# so that two builds of one commit give the same bytes at any hour.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(NAKOPUS_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE NAKOPUS_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit configures again, for its date.
        if(git_dir AND EXISTS ${git_dir}/logs/HEAD)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
        endif()
    endif()
    if(NOT NAKOPUS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(WARNING "Neither SOURCE_DATE_EPOCH nor a git history: the package carries "
                        "this configuration's time and will not build again byte for byte.")
        string(TIMESTAMP NAKOPUS_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${NAKOPUS_SOURCE_DATE_EPOCH})
endif()
string(TIMESTAMP NAKOPUS_DEB_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in
               ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

set(CPACK_PACKAGE_CONTACT "The Накопус developers <nakopus@nakopus.example>")

# The manual pages with the version filled in, and the changelogs, compressed as Debian ships
# them; -n keeps gzip's own name and time stamp out of the files.
set(NAKOPUS_GZIPPED "")
function(nakopus_gzip source output)
    get_filename_component(name ${output} NAME_WLE)
    get_filename_component(folder ${output} DIRECTORY)
    configure_file(${source} ${folder}/${name} @ONLY)
    add_custom_command(OUTPUT ${output}
                       COMMAND gzip -9 -n -k -f ${name}
                       WORKING_DIRECTORY ${folder}
                       DEPENDS ${folder}/${name}
                       VERBATIM)
    set(NAKOPUS_GZIPPED ${NAKOPUS_GZIPPED} ${output} PARENT_SCOPE)
endfunction()
# The pages in Russian, the programs' own language, go where man finds them in a Russian
# locale; the English ones stay the default.
foreach(language "" ru/)
    foreach(page nakopus nakopus-report)
        nakopus_gzip(${PROJECT_SOURCE_DIR}/docs/man/${language}${page}.1.in
                     ${PROJECT_BINARY_DIR}/man/${language}${page}.1.gz)
        install(FILES ${PROJECT_BINARY_DIR}/man/${language}${page}.1.gz
                DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}man1)
    endforeach()
endforeach()
# changelog.gz: what changed for users, one entry a version; changelog.Debian.gz: this build.
set(doc_dir ${PROJECT_BINARY_DIR}/doc)
nakopus_gzip(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${doc_dir}/changelog.gz)
nakopus_gzip(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.Debian.in ${doc_dir}/changelog.Debian.gz)
add_custom_target(package_docs ALL DEPENDS ${NAKOPUS_GZIPPED})
install(FILES ${doc_dir}/changelog.gz ${doc_dir}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48)
    install(FILES ${NAKOPUS_ICON_DIR}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${NAKOPUS_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/nakopus.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NAKOPUS_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nakopus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NAKOPUS_DEB_RELEASE})
# Each package's description starts with its own summary line; an empty common summary
# keeps CPack from putting the project's description in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [=[savings calculator for a rouble deposit
Накопус (Nakopus) takes a rouble deposit, a monthly top-up, the interest
rate and how often interest is capitalised, and finds either the month in
which the savings pass a target or the savings after a term, with the
interest, the tax and the net profit to the kopeck: the tax on income above
the refinancing rate, or the income tax on deposit interest as it stands
today, year by year, with the savings above the deposit-insurance limit.

The savings can be followed month by month in a chart and a table, which
saves as CSV or PDF or prints. A dated deposit is counted by days as a bank
counts it: opening date, term in days, interest paid to a card, top-ups and
withdrawals on dates and rate steps, with a statement of every operation.
Offers can be compared side by side. The console tool nakopus-report prints
the same reports, or the month-by-month schedule as CSV.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NAKOPUS_MAKER_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NAKOPUS_MAKER_URL})
endif()
# The run-time libraries are found from the binaries by dpkg-shlibdeps (Qt 6, libjpeg,
# libstdc++), so a library the build stops linking leaves the list by itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed all the same: the face the window's layout is drawn for, and Qt's
# own texts in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program dbgsym)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME nakopus)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_NAME nakopus-dbgsym)
set(CPACK_DEBIAN_DBGSYM_DESCRIPTION [=[debug symbols for nakopus
The debug information of the programs nakopus and nakopus-report, for
debuggers, which find it by the programs' build IDs.]=])
set(CPACK_DEBIAN_DBGSYM_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_DEPENDS "nakopus (= ${NAKOPUS_DEB_VERSION})")
include(CPack)
