# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# What the Windows build takes from outside the tree.
#
# hidapi's header is the same for every back end, so the core and its tests use
# the one of Debian's libhidapi-dev; the program links hidapi.dll from the Windows
# dependency cache (QTX_WINDOWS_DEPS, made by scripts/build-windows-cache), and
# libpq.dll, with OpenSSL's DLLs beside it, from the same cache.
set(QTX_WINDOWS_DEPS "" CACHE PATH "Windows dependency cache (Qt in qt/, hidapi in hidapi/, libpq in libpq/)")

find_path(QTX_HIDAPI_INCLUDE_DIR hidapi.h
    PATHS ${QTX_WINDOWS_DEPS}/hidapi/include/hidapi /usr/include/hidapi
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(HIDAPI_INCLUDE_DIRS ${QTX_HIDAPI_INCLUDE_DIR})

if(QTX_BUILD_APP)
    if(NOT EXISTS ${QTX_WINDOWS_DEPS}/hidapi/bin/hidapi.dll)
        message(FATAL_ERROR "No hidapi.dll in QTX_WINDOWS_DEPS (${QTX_WINDOWS_DEPS}): run scripts/build-windows-cache")
    endif()
    add_library(qtx::hidapi SHARED IMPORTED)
    set_target_properties(qtx::hidapi PROPERTIES
        IMPORTED_LOCATION ${QTX_WINDOWS_DEPS}/hidapi/bin/hidapi.dll
        IMPORTED_IMPLIB ${QTX_WINDOWS_DEPS}/hidapi/lib/libhidapi.dll.a
        INTERFACE_INCLUDE_DIRECTORIES ${QTX_HIDAPI_INCLUDE_DIR})
endif()

set(QTX_LIBPQ ${QTX_WINDOWS_DEPS}/libpq)
if(EXISTS ${QTX_LIBPQ}/bin/libpq.dll AND EXISTS ${QTX_LIBPQ}/lib/libpq.a)
    add_library(qtx::libpq SHARED IMPORTED)
    set_target_properties(qtx::libpq PROPERTIES
        IMPORTED_LOCATION ${QTX_LIBPQ}/bin/libpq.dll
        IMPORTED_IMPLIB ${QTX_LIBPQ}/lib/libpq.a
        INTERFACE_INCLUDE_DIRECTORIES ${QTX_LIBPQ}/include)
elseif(QTX_BUILD_APP)
    message(FATAL_ERROR "No libpq.dll in QTX_WINDOWS_DEPS (${QTX_WINDOWS_DEPS}): run scripts/build-windows-cache")
else()
    # The core tests alone (scripts/test-windows-core) need no cache; none of
    # them links the database library, which then has no libpq to build with.
    add_library(qtx::libpq INTERFACE IMPORTED)
endif()

# Programs without Qt carry the compiler's run-time libraries inside, so that
# they run under wine or on Windows without the mingw DLLs beside them.
function(qtx_self_contained target)
    target_link_options(${target} PRIVATE -static)
endfunction()

# GoogleTest built from the sources that Debian's libgtest-dev installs.
if(BUILD_TESTING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE) # Windows threads instead
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
