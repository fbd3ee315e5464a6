// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/result_path.h"

#include "system/system_state_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>
#include <string>

namespace qtx {

namespace {

// File systems that the kernel makes up as it is read: nothing written there is
// kept as a file.
bool isSystemFileSystem(const QByteArray& type)
{
    static const QByteArray types[] = {"proc",   "sysfs",   "devtmpfs", "debugfs",  "tracefs", "securityfs",
                                       "cgroup", "cgroup2", "configfs", "efivarfs", "bpf",     "pstore"};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

bool endsInSeparator(const QString& named)
{
    return named.endsWith(u'/') || named.endsWith(QDir::separator());
}

// The mount point of such a file system that file lies in, or the system's folder
// of its devices and state that it lies in whatever is mounted there (on Linux
// /dev, /proc or /sys); empty for a file anywhere else.
QString systemFolderOf(const QFileInfo& file)
{
    const QStorageInfo storage(file.exists() ? file.absoluteFilePath() : file.absolutePath());
    if (storage.isValid() && isSystemFileSystem(storage.fileSystemType()))
        return storage.rootPath();
    for (const std::string& name : SystemStateFolders()) {
        const QString folder = QString::fromStdString(name);
        if (file.absoluteFilePath().startsWith(folder + u'/'))
            return folder;
    }
    return {};
}

ResultPathChoice refused(const QString& refusal)
{
    return {{}, refusal};
}

} // namespace

ResultPathChoice ChooseResultPath(const QString& named)
{
    const QString shown = QDir::toNativeSeparators(named);
    if (endsInSeparator(named))
        return refused(QCoreApplication::translate("ResultPath",
                                                   "%1 is a folder; the result file has to be a "
                                                   "file. Add the file's name.")
                           .arg(shown));
    const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(named)));
    const QString path = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.isDir())
        return refused(QCoreApplication::translate("ResultPath",
                                                   "%1 is a folder; the result file has to be a "
                                                   "file. Add the file's name.")
                           .arg(path));
    if (info.exists() && !info.isFile())
        return refused(QCoreApplication::translate("ResultPath",
                                                   "%1 is not a regular file (a device, a pipe or "
                                                   "a socket) and keeps no lines. Choose a file.")
                           .arg(path));
    const QString systemFolder = systemFolderOf(info);
    if (!systemFolder.isEmpty())
        return refused(QCoreApplication::translate("ResultPath",
                                                   "%1 lies in %2, where the system shows its "
                                                   "devices and its own state; it keeps no files. "
                                                   "Choose a file on a disk.")
                           .arg(path, systemFolder));
    return {path, {}};
}

} // namespace qtx
