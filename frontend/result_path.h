// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QString>

namespace qtx {

// A result file as the operator names it: its absolute path, with the system's
// separators, or, when the name cannot be a result file, why in one line (and
// no path).
struct ResultPathChoice {
    QString path;
    QString refusal;
};

// Taken when the file is chosen: a relative name is made absolute against the
// working folder of that moment, so that the lines, and the journal's record of
// them, go to that file whatever folder a later start runs in. A folder, a device,
// a pipe, a socket, or a file of the system's own file systems (/proc, /sys,
// /dev) is refused: none of them keeps lines.
ResultPathChoice ChooseResultPath(const QString& named);

} // namespace qtx
