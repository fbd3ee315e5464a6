# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The Debian package: `cpack -G DEB` in the build folder.
set(QTX_PACKAGE_MAINTAINER "qtx-basic developers <qtx-basic@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME qtx-basic)
set(CPACK_PACKAGE_VENDOR "qtx-basic developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${QTX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's own revision of the program's version (the top entry of
# debian/changelog must name both).
set(QTX_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QTX_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QTX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# CPack puts the summary above this as the package's one-line synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Formats competitors' cards of the QTX electronic timing system, reads their
punches into a list that can be copied to the clipboard, turns a card into a
setup card or a command card that programs the timing units, and runs an
unattended permanent reader that appends every newly presented card to a CSV
result file. Works through the USB desk reader; a udev rule gives the
logged-in user access to it. The unattended readout station, a system
service running as the user qtx-basic, is installed disabled.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build is packaged for the machine it builds for; CPack would name the
# one it runs on. dpkg-shlibdeps needs nothing more: it picks the libraries of the
# programs' own ELF class and machine, which multiarch installed beside the host's.
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
# Qt loads these as plugins, so the library scan cannot see them: the platform
# plugin to open a window at all, the SVG plugins for the program's icons.
# The maintainer scripts call systemd-sysusers and systemd-tmpfiles (systemd);
# deb-systemd-helper and deb-systemd-invoke come from init-system-helpers, which
# is essential.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, systemd")
# Qt's own texts (dialog buttons, the command line's usage) in the operator's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst ${CMAKE_CURRENT_SOURCE_DIR}/debian/prerm
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm ${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# /usr/share/doc/qtx-basic: the licence in Debian's machine-readable form, the
# package's and the program's changes (gzip -9n like the manual pages), the
# README and the user guide. A source install gets them too.
set(doc_outputs)
foreach(pair "debian/changelog changelog.Debian.gz" "${PROJECT_SOURCE_DIR}/NEWS.md changelog.gz")
    separate_arguments(pair)
    list(GET pair 0 source)
    list(GET pair 1 name)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/doc/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND doc_outputs ${output})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${doc_outputs})
# The tags lintian reports that stay, each with its reason.
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME qtx-basic)
# Stripped as dh_strip strips: the compiler's identification goes too.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program qtx-basic qtx-basic-cli)
            set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
            if(EXISTS \"\${file}\")
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                        \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
")
install(FILES debian/copyright ${doc_outputs} ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/docs/user-guide.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
