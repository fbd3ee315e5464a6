# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers. The
# -posix variants carry std::thread and std::mutex, which Qt and the tests use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QTX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QTX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QTX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QTX_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${QTX_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${QTX_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# Libraries and headers come from the mingw sysroot and the prefixes given in
# CMAKE_PREFIX_PATH, never from the Linux host; programs still run from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QTX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# pkg-config would otherwise hand out the host's Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} "")
set(ENV{PKG_CONFIG_PATH} "")

# Tests run through wine; without it ctest could not start a Windows program.
find_program(QTX_WINE wine)
if(QTX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QTX_WINE})
endif()
