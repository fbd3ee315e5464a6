// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/operation_gate.h"
#include "reader/reader_status.h"

#include <QObject>

class QTimer;

namespace qtx {

class ReaderStatusLine;

// Keeps the status line up to date: shows what every look at the reader found,
// an operation's or the idle check's, and checks when no look has been taken for
// the check interval. The first check comes as soon as the event loop runs.
class ReaderStatusWatch : public QObject {
    Q_OBJECT
public:
    ReaderStatusWatch(OperationGate& gate, ReaderStatusLine& line, QObject* parent = nullptr);
    ~ReaderStatusWatch() override;

    // Tests set the interval: 0 checks at every pass of the event loop, a negative
    // one leaves the line to what the operations find.
    void setCheckIntervalMs(int ms);

public Q_SLOTS:
    // The idle check: skipped while a reader operation runs, here or in another
    // program.
    void check();

private:
    void learned(ReaderStatus status);
    void armTimer();

    OperationGate& gate_;
    ReaderStatusLine& line_;
    QTimer* timer_;
    int intervalMs_;
};

} // namespace qtx
