# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The unattended readout station: a systemd service running
# `qtx-basic-cli permanent` as the system user qtx-basic, installed disabled.
# Its settings file lives in /etc whatever the prefix, as the unit names it
# there.
set(QTX_SYSTEMD_UNIT_DIR "lib/systemd/system" CACHE STRING "Folder for the readout station's systemd unit")
set(QTX_SYSUSERS_DIR "lib/sysusers.d" CACHE STRING "Folder for the station user's sysusers.d file")
set(QTX_TMPFILES_DIR "lib/tmpfiles.d" CACHE STRING "Folder for the reader lock's tmpfiles.d file")

# The unit starts the program where this install puts it. The prefix is known
# only when installing: cpack installs under /usr whatever the build's prefix.
set(unit_template ${CMAKE_CURRENT_SOURCE_DIR}/service/qtx-basic-permanent.service.in)
set(unit_staged ${CMAKE_CURRENT_BINARY_DIR}/service/qtx-basic-permanent.service)
install(CODE "
    set(dirs \"${CMAKE_INSTALL_BINDIR}\" \"${QTX_SYSTEMD_UNIT_DIR}\")
    set(full)
    foreach(dir IN LISTS dirs)
        if(NOT IS_ABSOLUTE \"\${dir}\")
            set(dir \"\${CMAKE_INSTALL_PREFIX}/\${dir}\")
        endif()
        list(APPEND full \"\${dir}\")
    endforeach()
    list(GET full 0 QTX_UNIT_BINDIR)
    list(GET full 1 unit_dir)
    configure_file(\"${unit_template}\" \"${unit_staged}\" @ONLY)
    file(INSTALL \"${unit_staged}\" DESTINATION \"\${unit_dir}\")
")
install(FILES service/qtx-basic.sysusers DESTINATION ${QTX_SYSUSERS_DIR} RENAME qtx-basic.conf)
install(FILES service/qtx-basic.conf DESTINATION ${QTX_TMPFILES_DIR})
install(FILES service/qtx-basic-permanent.default DESTINATION /etc/default RENAME qtx-basic-permanent)
