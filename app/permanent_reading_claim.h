// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/permanent_reading_owner.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <optional>

class QTimer;
class QWidget;

namespace qtx {

class ReaderStatusLine;

// The main window's part in permanent reading on the machine: Start takes it and
// Stop lets it go. While another program has it, Start does not start, and the
// status line names that program; a click dropped because another program kept
// the reader says so there too.
class PermanentReadingClaim : public QObject {
    Q_OBJECT
public:
    PermanentReadingClaim(QWidget& window, ReaderStatusLine& line);

    // Before Start: whether this window may start reading into resultFile. When
    // not, a message says which program reads cards, and the status line too.
    bool take(const QString& resultFile);
    // The result file chosen while this window reads.
    void describe(const QString& resultFile);
    void release();
    bool holds() const { return owner_.holds(); }

    // What became of a click: dropped because another program kept the reader,
    // or carried out.
    void clickDropped();
    void clickCarriedOut();

public Q_SLOTS:
    // Looks again which program reads cards; the timer does so every check interval.
    void refresh();

private:
    void showNote();

    QWidget& window_;
    ReaderStatusLine& line_;
    QTimer* timer_;
    PermanentReadingOwner owner_;
    std::optional<OwnerDescription> running_;
    QString dropped_;
    long long droppedBeside_ = 0;
};

} // namespace qtx
