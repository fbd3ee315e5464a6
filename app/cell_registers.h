// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "main_window_layout.h"

#include "reader/reader_connection.h"

namespace qtx {

// The main window's hidden register fields follow the connection's four cell
// registers after every operation, and hand them over for a single cell's read or
// write.
void ShowCellRegisters(const MainWindowControls& ui, const ReaderConnection& connection);
void TakeCellRegisters(const MainWindowControls& ui, ReaderConnection& connection);

} // namespace qtx
