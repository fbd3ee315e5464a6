// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/shared_qt_settings.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <optional>

namespace qtx {

namespace {

// The file as Qt names it, so that it follows the configuration folder Qt uses.
QString settingsFile()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
}

struct Contents {
    bool readable = true;
    std::optional<QByteArray> bytes; // none: there is no file

    bool operator==(const Contents&) const = default;
};

Contents contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}};
    return {true, file.readAll()};
}

void putBack(const QString& path, const QByteArray& bytes)
{
    // Replaced whole, as Qt writes it, so that a failed write leaves the file as it is.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

struct SharedQtSettingsGuard::Saved {
    QString path;
    Contents contents;
};

SharedQtSettingsGuard::SharedQtSettingsGuard() : saved_(std::make_unique<Saved>())
{
    saved_->path = settingsFile();
    saved_->contents = contentsOf(saved_->path);
}

SharedQtSettingsGuard::~SharedQtSettingsGuard()
{
    const Contents& before = saved_->contents;
    if (!before.readable || contentsOf(saved_->path) == before)
        return;
    if (before.bytes)
        putBack(saved_->path, *before.bytes);
    else
        QFile::remove(saved_->path);
}

} // namespace qtx
