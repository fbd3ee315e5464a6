# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Makes the software centres' metadata: the template with its addresses, and
# the releases with their notes from NEWS.md, through appstreamcli.
#   cmake -DAPPSTREAMCLI=... -DTEMPLATE=... -DNEWS=... -DOUTPUT=...
#         -DQTX_HOMEPAGE=... -DQTX_DOCS_URL=... -P metainfo.cmake
get_filename_component(work ${OUTPUT} DIRECTORY)
configure_file(${TEMPLATE} ${OUTPUT}.in @ONLY)
# appstreamcli reads NEWS.md from its first section: the comments above go.
file(READ ${NEWS} news)
string(STRIP "${news}" news)
while(news MATCHES "^<!--")
    string(FIND "${news}" "-->" end)
    math(EXPR end "${end} + 3")
    string(SUBSTRING "${news}" ${end} -1 news)
    string(STRIP "${news}" news)
endwhile()
file(WRITE ${work}/NEWS.md "${news}")
execute_process(COMMAND ${APPSTREAMCLI} news-to-metainfo --format=markdown ${work}/NEWS.md ${OUTPUT}.in ${OUTPUT}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "appstreamcli could not read the releases of ${NEWS}")
endif()
