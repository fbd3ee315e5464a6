# The unattended readout station: a systemd service running
# `qtx-basic-cli permanent` as the system user qtx-basic, installed disabled.
# Its settings file lives in /etc whatever the prefix, as the unit names it
# there.
set(QTX_SYSTEMD_UNIT_DIR "lib/systemd/system" CACHE STRING "Folder for the readout station's systemd unit")
set(QTX_SYSUSERS_DIR "lib/sysusers.d" CACHE STRING "Folder for the station user's sysusers.d file")
set(QTX_TMPFILES_DIR "lib/tmpfiles.d" CACHE STRING "Folder for the reader lock's tmpfiles.d file")

install(FILES service/qtx-basic-permanent.service DESTINATION ${QTX_SYSTEMD_UNIT_DIR})
install(FILES service/qtx-basic.sysusers DESTINATION ${QTX_SYSUSERS_DIR} RENAME qtx-basic.conf)
install(FILES service/qtx-basic.tmpfiles DESTINATION ${QTX_TMPFILES_DIR} RENAME qtx-basic.conf)
install(FILES service/qtx-basic-permanent.default DESTINATION /etc/default RENAME qtx-basic-permanent)
