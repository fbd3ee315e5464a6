# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The unattended readout station: a systemd service running
# `qtx-basic-cli permanent` as the system user qtx-basic, installed disabled,
# and the drop-in example that lets it reach a database.
# Its settings file lives in /etc whatever the prefix, as the unit names it
# there.
set(QTX_SYSTEMD_UNIT_DIR "lib/systemd/system" CACHE STRING "Folder for the readout station's systemd unit")
set(QTX_SYSUSERS_DIR "lib/sysusers.d" CACHE STRING "Folder for the station user's sysusers.d file")
set(QTX_TMPFILES_DIR "lib/tmpfiles.d" CACHE STRING "Folder for the reader lock's tmpfiles.d file")

# The unit starts the program where this install puts it. The prefix is known
# only when installing: cpack installs under /usr whatever the build's prefix.
# So does the database's drop-in example, which names its own place.
set(service ${CMAKE_CURRENT_SOURCE_DIR}/service)
set(staged ${CMAKE_CURRENT_BINARY_DIR}/service)
install(CODE "
    set(dirs \"${CMAKE_INSTALL_BINDIR}\" \"${CMAKE_INSTALL_LIBEXECDIR}\" \"${CMAKE_INSTALL_DATADIR}/qtx-basic\"
             \"${QTX_SYSTEMD_UNIT_DIR}\")
    set(full)
    foreach(dir IN LISTS dirs)
        if(NOT IS_ABSOLUTE \"\${dir}\")
            set(dir \"\${CMAKE_INSTALL_PREFIX}/\${dir}\")
        endif()
        list(APPEND full \"\${dir}\")
    endforeach()
    list(GET full 0 QTX_UNIT_BINDIR)
    list(GET full 1 QTX_UNIT_LIBEXECDIR)
    list(GET full 2 QTX_UNIT_DATADIR)
    list(GET full 3 unit_dir)
    configure_file(\"${service}/qtx-basic-permanent.service.in\" \"${staged}/qtx-basic-permanent.service\" @ONLY)
    file(INSTALL \"${staged}/qtx-basic-permanent.service\" DESTINATION \"\${unit_dir}\")
    configure_file(\"${service}/qtx-basic-permanent-database.conf\" \"${staged}/qtx-basic-permanent-database.conf\"
                   @ONLY)
    file(INSTALL \"${staged}/qtx-basic-permanent-database.conf\" DESTINATION \"\${QTX_UNIT_DATADIR}\")
")
# The table the stations write into, for the event's administrator to read or
# run by hand; `qtx-basic-cli database init` runs the same, built in.
install(FILES ${PROJECT_SOURCE_DIR}/database/qtx_readout.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/qtx-basic)
# The settings become the program's arguments here.
install(PROGRAMS service/qtx-basic-permanent DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/qtx-basic)
install(FILES service/qtx-basic.sysusers DESTINATION ${QTX_SYSUSERS_DIR} RENAME qtx-basic.conf)
install(FILES service/qtx-basic.conf DESTINATION ${QTX_TMPFILES_DIR})
install(FILES service/qtx-basic-permanent.default DESTINATION /etc/default RENAME qtx-basic-permanent)
