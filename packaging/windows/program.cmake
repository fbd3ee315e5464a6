# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The Windows program: its icon and version resource, and the button icons.
# app/CMakeLists.txt includes this for the program's targets.
#
# Icons are SVG. The exe's icon must be an ICO file, and a Windows Qt without its
# SVG module cannot draw SVG at all; so the host program qtx-icon-raster
# (tools/icon-raster, built by scripts/build-windows) renders them at build time.
set(QTX_ICON_RASTER "" CACHE FILEPATH "The host program qtx-icon-raster (tools/icon-raster)")
if(NOT EXISTS "${QTX_ICON_RASTER}")
    message(FATAL_ERROR "QTX_ICON_RASTER (${QTX_ICON_RASTER}) is not there: scripts/build-windows builds it")
endif()
enable_language(RC)

set(QTX_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/qtx-basic.ico)
add_custom_command(OUTPUT ${QTX_WINDOWS_ICON}
    COMMAND ${QTX_ICON_RASTER} ico ${PROJECT_SOURCE_DIR}/app/icons/qtx-basic.svg ${QTX_WINDOWS_ICON}
            16 20 24 32 40 48 64 256
    DEPENDS ${PROJECT_SOURCE_DIR}/app/icons/qtx-basic.svg
    COMMENT "Rendering the program's icon")

# With the SVG icon engine the icons stay SVG. Without it they are PNG renderings
# under the same resource names: Qt then loads a PNG for an icon whose name ends
# in .svg by its content, so the windows ask for their icons one way everywhere.
if(EXISTS ${QTX_WINDOWS_DEPS}/qt/plugins/iconengines/qsvgicon.dll)
    target_sources(qtx_app PRIVATE ${PROJECT_SOURCE_DIR}/app/icons.qrc)
else()
    message(STATUS "No SVG module in the Windows Qt: the icons are rendered as PNG")
    file(GLOB svg_icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/icons/*.svg)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/png-icons)
    set(entries "")
    set(pngs "")
    foreach(svg ${svg_icons})
        get_filename_component(name ${svg} NAME_WE)
        add_custom_command(OUTPUT ${folder}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${QTX_ICON_RASTER} png ${svg} 64 ${folder}/${name}.png
            DEPENDS ${svg})
        list(APPEND pngs ${folder}/${name}.png)
        string(APPEND entries "        <file alias=\"icons/${name}.svg\">${name}.png</file>\n")
    endforeach()
    file(WRITE ${folder}/icons.qrc.new
        "<RCC>\n    <qresource prefix=\"/icons\">\n${entries}    </qresource>\n</RCC>\n")
    file(COPY_FILE ${folder}/icons.qrc.new ${folder}/icons.qrc ONLY_IF_DIFFERENT)
    # rcc by hand: the resource keeps its name (icons), and waits for its images.
    add_custom_command(OUTPUT ${folder}/qrc_icons.cpp
        COMMAND Qt6::rcc --name icons --output ${folder}/qrc_icons.cpp ${folder}/icons.qrc
        DEPENDS ${folder}/icons.qrc ${pngs})
    target_sources(qtx_app PRIVATE ${folder}/qrc_icons.cpp)
    set_source_files_properties(${folder}/qrc_icons.cpp PROPERTIES SKIP_AUTOGEN ON)
endif()

# Programs in other folders wait for the icon through this target.
add_custom_target(qtx_windows_icon DEPENDS ${QTX_WINDOWS_ICON})
set_property(GLOBAL PROPERTY QTX_WINDOWS_ICON ${QTX_WINDOWS_ICON})

# A program users start: its icon, version resource and manifest. KIND is WINDOW
# (no console opens beside it) or CONSOLE; DESCRIPTION is what Explorer shows.
function(qtx_windows_program target kind description)
    get_property(QTX_RC_ICON GLOBAL PROPERTY QTX_WINDOWS_ICON)
    set(QTX_RC_NAME ${target})
    set(QTX_RC_DESCRIPTION ${description})
    set(QTX_MANIFEST_NAME ${target})
    set(QTX_MANIFEST_DESCRIPTION ${description})
    set(QTX_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(windows ${PROJECT_SOURCE_DIR}/packaging/windows)
    configure_file(${windows}/qtx-basic.manifest ${QTX_RC_MANIFEST} @ONLY)
    configure_file(${windows}/qtx-basic.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES OBJECT_DEPENDS
                                "${QTX_RC_ICON};${QTX_RC_MANIFEST}")
    add_dependencies(${target} qtx_windows_icon)
    if(kind STREQUAL "WINDOW")
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    elseif(NOT kind STREQUAL "CONSOLE")
        message(FATAL_ERROR "qtx_windows_program: KIND is WINDOW or CONSOLE, not ${kind}")
    endif()
endfunction()
