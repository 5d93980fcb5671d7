# The Windows folder that the installer and the portable zip are made of: the two programs, the
# Qt libraries and plugins they load, Qt's Russian texts, the MinGW run-time libraries and the
# licence texts of everything in it. `cmake --install` writes it; scripts/windows-build.sh
# packs it.
install(TARGETS nakopus nakopus-report RUNTIME DESTINATION .)

foreach(module Core Gui Widgets PrintSupport)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)

# Qt looks for its plugins and translations beside the program, not where it was built.
file(WRITE ${PROJECT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${PROJECT_BINARY_DIR}/qt.conf DESTINATION .)
set(NAKOPUS_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where Qt's .qm files are (the same on every platform)")
install(FILES ${NAKOPUS_QT_TRANSLATIONS}/qtbase_ru.qm DESTINATION translations)

# Qt is built against the shared C++ run time, so the programs share it too.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW run-time library ${library} is missing")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
set(NAKOPUS_THIRD_PARTY_LICENSES "" CACHE PATH
    "A folder with the licence texts of Qt, libjpeg and the MinGW run time")
if(NAKOPUS_THIRD_PARTY_LICENSES)
    install(DIRECTORY ${NAKOPUS_THIRD_PARTY_LICENSES}/ DESTINATION licenses)
endif()
