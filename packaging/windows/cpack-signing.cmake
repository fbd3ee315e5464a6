# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# cpack includes this before it makes each package. Given a code-signing
# certificate (QTX_SIGN_PFX and QTX_SIGN_PASSWORD_FILE, packaging/windows/sign),
# the programs and hidapi.dll are signed once they are staged, before they are
# packed; and makensis signs the uninstaller before it packs it into the
# installer, and then the installer.
if(NOT "$ENV{QTX_SIGN_PFX}" STREQUAL "" AND NOT "$ENV{QTX_SIGN_PASSWORD_FILE}" STREQUAL "")
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sign-staged.cmake)
    set(sign "'\"${CPACK_QTX_SIGN}\" \"%1\"' = 0")
    set(CPACK_QTX_NSIS_SIGN_UNINSTALLER "!uninstfinalize ${sign}")
    set(CPACK_QTX_NSIS_SIGN_INSTALLER "!finalize ${sign}")
endif()
