# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# The operator's texts in other languages. translations/qtx-basic_<language>.ts
# holds one language (scripts/update-translations refreshes them from the
# sources); lrelease, from Debian's qt6-l10n-tools, compiles each into a .qm file
# in <build>/translations, where the programs of the build folder find them.
# Installed beside the programs: share/qtx-basic/translations on Linux, the
# translations folder beside the exe on Windows, with Qt's own texts of the same
# languages, which a Windows Qt does not carry.
find_program(QTX_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH
             REQUIRED)

file(GLOB QTX_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/qtx-basic_*.ts)
set(QTX_QM_DIR ${PROJECT_BINARY_DIR}/translations)
set(QTX_QM_FILES)
set(QTX_LANGUAGES)
foreach(ts ${QTX_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    string(REPLACE "qtx-basic_" "" language ${name})
    list(APPEND QTX_LANGUAGES ${language})
    set(qm ${QTX_QM_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QTX_QM_DIR}
        COMMAND ${QTX_LRELEASE} -silent -removeidentical ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    list(APPEND QTX_QM_FILES ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${QTX_QM_FILES})

if(WIN32)
    install(FILES ${QTX_QM_FILES} DESTINATION translations)
    # Qt's own texts (the command line's usage and options, the dialogs' buttons)
    # from Debian's qt6-translations-l10n, of the same Qt version; a language Qt
    # has no file for keeps them in English.
    foreach(language ${QTX_LANGUAGES})
        if(EXISTS /usr/share/qt6/translations/qtbase_${language}.qm)
            install(FILES /usr/share/qt6/translations/qtbase_${language}.qm DESTINATION translations)
        endif()
    endforeach()
else()
    include(GNUInstallDirs)
    install(FILES ${QTX_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/qtx-basic/translations)
endif()
