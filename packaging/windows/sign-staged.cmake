# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Run by cpack once the package's files are staged (cpack-signing.cmake): signs
# the programs and hidapi.dll that go into it.
set(files)
foreach(name qtx-basic.exe qtx-basic-cli.exe hidapi.dll)
    set(file ${CPACK_TEMPORARY_DIRECTORY}/${name})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${name} is not among the staged files in ${CPACK_TEMPORARY_DIRECTORY}")
    endif()
    list(APPEND files ${file})
endforeach()
execute_process(COMMAND ${CPACK_QTX_SIGN} ${files} COMMAND_ERROR_IS_FATAL ANY)
