# The Windows program as one folder that runs on a bare Windows: the exe, the Qt
# DLLs and plugins it loads, hidapi.dll and the compiler's run-time DLLs. CPack
# makes the portable zip and the NSIS installer from it:
#   cpack -G ZIP     qtx-basic-<version>-win64.zip
#   cpack -G NSIS    qtx-basic-<version>-win64.exe (Start-menu entry, uninstaller, /S)
set(qt ${QTX_WINDOWS_DEPS}/qt)

install(TARGETS qtx-basic RUNTIME DESTINATION .)
install(FILES ${QTX_WINDOWS_DEPS}/hidapi/bin/hidapi.dll DESTINATION .)
install(FILES ${qt}/bin/Qt6Core.dll ${qt}/bin/Qt6Gui.dll ${qt}/bin/Qt6Widgets.dll DESTINATION .)
# Qt finds its plugins in these folders beside the exe.
install(FILES ${qt}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt}/plugins/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")
if(EXISTS ${qt}/plugins/iconengines/qsvgicon.dll)
    install(FILES ${qt}/bin/Qt6Svg.dll DESTINATION .)
    install(FILES ${qt}/plugins/iconengines/qsvgicon.dll DESTINATION iconengines)
    install(FILES ${qt}/plugins/imageformats/qsvg.dll DESTINATION imageformats)
endif()
# The C++ run-time of the compiler that built Qt and the program.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime}" OR NOT EXISTS "${runtime}")
        message(FATAL_ERROR "The compiler's ${library} is not found")
    endif()
    install(FILES ${runtime} DESTINATION .)
    # Debian ships them with their symbols: 24 MB for libstdc++ alone.
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${library}\")")
endforeach()

set(CPACK_PACKAGE_NAME qtx-basic)
set(CPACK_PACKAGE_VENDOR "qtx-basic developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "QTX basic")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP NSIS)

# Our own installer script (NSIS.template.in beside this file).
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# One entry in Add/Remove Programs whatever the version, so an update replaces it.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY qtx-basic)
# The named mutex the running program holds (system/running_mark.h).
set(CPACK_QTX_RUNNING_MARK qtx-basic-running)
set(CPACK_NSIS_PACKAGE_NAME "QTX basic")
set(CPACK_NSIS_DISPLAY_NAME "QTX basic")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/qtx-basic.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/qtx-basic.ico)
# A 64-bit installer for a 64-bit program; it also runs under a 64-bit-only wine.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

# Signing, when scripts/build-windows is given a code-signing certificate:
# cpack-signing.cmake decides as each package is made.
set(CPACK_QTX_SIGN ${CMAKE_CURRENT_LIST_DIR}/sign)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-signing.cmake)

include(CPack)

# The MSI's description; scripts/build-windows makes it from the zip (make-msi).
configure_file(${CMAKE_CURRENT_LIST_DIR}/qtx-basic.wxs.in ${PROJECT_BINARY_DIR}/qtx-basic.wxs @ONLY)
