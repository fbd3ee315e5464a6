// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// Makes the table the stations write into, as database/qtx_readout.sql says,
// on the database conninfo names (checked by CheckConnectionText), and checks
// its version. Empty when done; else why not, and wrongVersion tells whether
// the table there is of another version.
std::string InitDatabase(const std::string& conninfo, bool& wrongVersion);

// The SQL of database/qtx_readout.sql.
const char* SchemaSql();

} // namespace qtx
