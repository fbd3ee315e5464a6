# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Cross-compiles for 64-bit ARM Linux (a Raspberry Pi on Debian arm64) with
# Debian's cross compilers. The arm64 libraries are Debian's own, installed beside
# the host's through multiarch (qt6-base-dev:arm64), so they lie in
# /usr/lib/aarch64-linux-gnu; moc, rcc and uic run from the host (QT_HOST_PATH).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QTX_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QTX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QTX_CROSS_TRIPLET}-g++)
# find_library and find_package look in /usr/lib/aarch64-linux-gnu, never in the
# host's /usr/lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${QTX_CROSS_TRIPLET})

# pkg-config would otherwise hand out the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QTX_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests run through qemu's user-mode emulator, which needs no binfmt registration
# (a container seldom has one); the arm64 loader and libraries are where multiarch
# put them, so it needs no prefix either.
find_program(QTX_QEMU_AARCH64 qemu-aarch64-static)
if(QTX_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QTX_QEMU_AARCH64})
endif()
