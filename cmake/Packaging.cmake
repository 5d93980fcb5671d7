# Install rules for the desktop and the Debian package built from them with CPack.
set(NAKOPUS_APP_ID "example.nakopus.nakopus")

configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/nakopus.desktop.in
               ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/nakopus.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/${NAKOPUS_APP_ID}.metainfo.xml @ONLY)

install(TARGETS nakopus nakopus-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages, with the version filled in and compressed as Debian ships them.
set(NAKOPUS_MAN_PAGES "")
foreach(page nakopus nakopus-report)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1
                   @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.1.gz
                       COMMAND gzip -9 -n -k -f ${page}.1
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man
                       DEPENDS ${PROJECT_BINARY_DIR}/man/${page}.1
                       VERBATIM)
    list(APPEND NAKOPUS_MAN_PAGES ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${NAKOPUS_MAN_PAGES})
install(FILES ${NAKOPUS_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nakopus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Накопус: калькулятор накоплений на рублёвом вкладе")
set(CPACK_PACKAGE_CONTACT "The Накопус developers <nakopus@nakopus.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NAKOPUS_MAKER_URL})
# The run-time libraries are found from the binary itself: Qt 6 Widgets, libjpeg, libstdc++.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed all the same: the face the window's layout is drawn for, and Qt's
# own texts in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
