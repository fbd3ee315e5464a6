# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The manual pages, dated from the build (SOURCE_DATE_EPOCH when it is set, so
# that a rebuild of the same source gives the same pages) and compressed as
# Debian installs them: gzip -9n, so that the same page gives the same bytes (no
# name, no time stamp in the header).
set(QTX_MAN_PAGES qtx-basic.1 qtx-basic-cli.1)
string(TIMESTAMP QTX_MAN_DATE "%Y-%m-%d" UTC)
set(man_outputs)
foreach(page IN LISTS QTX_MAN_PAGES)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.in ${source} @ONLY)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/man/man1/${page}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/man1
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source}
        COMMENT "Compressing the manual page ${page}"
        VERBATIM)
    list(APPEND man_outputs ${output})
endforeach()
add_custom_target(manpages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
