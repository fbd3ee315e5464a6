# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The Windows program as one folder that runs on a bare Windows: the exe, the Qt
# DLLs and plugins it loads, hidapi.dll, libpq.dll with OpenSSL's DLLs for its
# TLS, and the compiler's run-time DLLs. CPack
# makes the portable zip and the NSIS installer from it:
#   cpack -G ZIP     qtx-basic-<version>-win64.zip
#   cpack -G NSIS    qtx-basic-<version>-win64.exe (Start-menu entry, uninstaller, /S)
set(qt ${QTX_WINDOWS_DEPS}/qt)

install(TARGETS qtx-basic RUNTIME DESTINATION .)
install(FILES ${QTX_WINDOWS_DEPS}/hidapi/bin/hidapi.dll DESTINATION .)
install(FILES ${QTX_LIBPQ}/bin/libpq.dll ${QTX_LIBPQ}/bin/libssl-3-x64.dll ${QTX_LIBPQ}/bin/libcrypto-3-x64.dll
        DESTINATION .)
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

# The licence texts of everything shipped, in licenses/: the program's own, Qt's
# (LGPL-3.0, with the licences of the code it bundles), hidapi's, libpq's (the
# PostgreSQL licence), OpenSSL's (Apache-2.0) and the MinGW run-time's (GCC's
# run-time library exception, winpthreads). They are the texts of the Debian
# packages built from the same sources, as installed here; libpq's and
# OpenSSL's, whose sources the cache's build alone has, are kept in the cache.
set(licenses ${PROJECT_BINARY_DIR}/licenses)
function(qtx_license_text source folder name)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "The licence text ${source} is not installed")
    endif()
    configure_file(${source} ${licenses}/${folder}/${name} COPYONLY)
endfunction()
# The copyright file of the Debian package that holds FILE.
function(qtx_owner_copyright file out)
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner ERROR_QUIET)
    string(REGEX REPLACE "[:,].*" "" owner "${owner}")
    if(NOT owner)
        message(FATAL_ERROR "No Debian package holds ${file}, so its licence is not known")
    endif()
    set(${out} /usr/share/doc/${owner}/copyright PARENT_SCOPE)
endfunction()

qtx_license_text(${PROJECT_SOURCE_DIR}/LICENSE . qtx-basic-GPL-3.0-or-later.txt)
qtx_license_text(/usr/share/common-licenses/LGPL-3 Qt LGPL-3.0.txt)
qtx_license_text(/usr/share/common-licenses/GPL-3 Qt GPL-3.0.txt)
qtx_license_text(/usr/share/doc/libqt6core6/copyright Qt qt6-base-copyright.txt)
if(EXISTS ${qt}/plugins/iconengines/qsvgicon.dll)
    qtx_license_text(/usr/share/doc/libqt6svg6/copyright Qt qt6-svg-copyright.txt)
endif()
qtx_license_text(/usr/share/doc/libhidapi-dev/copyright hidapi hidapi-copyright.txt)
qtx_license_text(${QTX_LIBPQ}/licenses/libpq-COPYRIGHT.txt libpq COPYRIGHT.txt)
qtx_license_text(${QTX_LIBPQ}/licenses/postgresql-15-copyright.txt libpq postgresql-15-copyright.txt)
qtx_license_text(${QTX_LIBPQ}/licenses/OpenSSL-LICENSE.txt OpenSSL LICENSE.txt)
qtx_license_text(${QTX_LIBPQ}/licenses/openssl-copyright.txt OpenSSL openssl-copyright.txt)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
qtx_owner_copyright(${libstdcxx} gcc_runtime_copyright)
qtx_license_text(${gcc_runtime_copyright} MinGW-runtime libstdc++-libgcc-copyright.txt)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(winpthread ${winpthread} REALPATH)
qtx_owner_copyright(${winpthread} winpthread_copyright)
qtx_license_text(${winpthread_copyright} MinGW-runtime winpthreads-copyright.txt)
install(DIRECTORY ${licenses}/ DESTINATION licenses)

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
# The installer's licence page (NSIS.template.in).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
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
