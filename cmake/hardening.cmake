# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Debian's hardening flags (what dpkg-buildflags gives with hardening=+all), for
# every build on Linux: position-independent programs, read-only relocations
# bound at start, a stack protector and glibc's checked string and memory
# functions. The package build (cmake, then cpack) needs nothing more.
option(QTX_HARDENING "Build with Debian's hardening flags (PIE, RELRO, BIND_NOW, stack protector, _FORTIFY_SOURCE)"
       ON)

if(QTX_HARDENING AND NOT WIN32 AND NOT QTX_SANITIZE AND NOT QTX_FUZZ)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    include(CheckCXXCompilerFlag)
    # Both are in Debian's defaults for the architectures that have them.
    check_cxx_compiler_flag(-fstack-clash-protection QTX_HAVE_STACK_CLASH_PROTECTION)
    if(QTX_HAVE_STACK_CLASH_PROTECTION)
        add_compile_options(-fstack-clash-protection)
    endif()
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
        add_compile_options(-fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        add_compile_options(-mbranch-protection=standard)
    endif()
    # glibc checks only optimised code, and warns when asked without optimisation.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
