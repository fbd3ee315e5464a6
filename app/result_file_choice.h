// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QString>

class QFileDialog;

namespace qtx {

// The folder the result file's dialog opens in: the folder of the result file
// chosen before in this run (currentFile), while it exists; else the user's
// documents folder (documents), while it exists; else the home folder. Never the
// working folder, which on Windows is the program's own folder.
QString ResultFileStartFolder(const QString& currentFile, const QString& documents);

// The result file the operator confirms in dialog, with the system's separators;
// empty when the dialog was cancelled. The dialog opens in the start folder for
// currentFile. A name typed into the dialog that is an existing folder's opens that
// folder and asks again.
QString ChooseResultFile(QFileDialog& dialog, const QString& currentFile);

} // namespace qtx
