// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/result_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>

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
    const QStorageInfo storage(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (storage.isValid() && isSystemFileSystem(storage.fileSystemType()))
        return refused(QCoreApplication::translate("ResultPath",
                                                   "%1 lies in the system's %2 file system, which "
                                                   "keeps no files. Choose a file on a disk.")
                           .arg(path, QString::fromLatin1(storage.fileSystemType())));
    return {path, {}};
}

} // namespace qtx
