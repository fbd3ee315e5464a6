# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# window_bench: Format Card and Read Card clicked on the real main window on the
# offscreen platform, against the simulated desk; scripts/bench-window builds and
# runs it, for two commits in turn. It needs the windows, so only with
# QTX_BUILD_APP. A file of its own, so that scripts/bench-window can add it to a
# commit that lacks it.
if(TARGET qtx_app)
    add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
    # The desk stands in for hidapi, as in the window tests.
    target_link_libraries(window_bench PRIVATE qtx_app desk_sim)
    target_include_directories(window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()
