// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "result_file_choice.h"

#include "system/shared_qt_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace qtx {

namespace {

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The folder named by what the operator typed into Qt's own dialog, or empty. That
// dialog adds the default suffix to a typed folder's name before it looks for the
// folder (in the working folder), and returns a file of that name; only the typed
// text tells "data" from "data.csv". The system's dialog opens folders itself and
// has no such field.
QString folderTyped(const QFileDialog& dialog)
{
    const auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameField || nameField->text().isEmpty())
        return {};
    const QString typed = dialog.directory().filePath(nameField->text());
    return isFolder(typed) ? typed : QString();
}

QString folderMeantBy(const QFileDialog& dialog, const QString& chosen)
{
    return isFolder(chosen) ? chosen : folderTyped(dialog);
}

} // namespace

QString ResultFileStartFolder(const QString& currentFile, const QString& documents)
{
    if (!currentFile.isEmpty()) {
        const QString folder = QFileInfo(QDir::fromNativeSeparators(currentFile)).absolutePath();
        if (isFolder(folder))
            return folder;
    }
    return isFolder(documents) ? documents : QDir::homePath();
}

QString ChooseResultFile(QFileDialog& dialog, const QString& currentFile)
{
    // Where the system's dialog cannot be shown, Qt makes its own widgets as the
    // dialog opens, reading the settings all Qt programs share.
    const SharedQtSettingsGuard sharedSettings;
    dialog.setDirectory(ResultFileStartFolder(
        currentFile, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString folder = folderMeantBy(dialog, chosen);
        if (folder.isEmpty())
            return QDir::toNativeSeparators(chosen);
        dialog.setDirectory(folder); // and ask again, in that folder
    }
    return {};
}

} // namespace qtx
