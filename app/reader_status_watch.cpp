// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader_status_watch.h"
#include "reader_status_line.h"

#include "gate/gated_operations.h"
#include "reader/reader_presence.h"

#include <QTimer>

namespace qtx {

ReaderStatusWatch::ReaderStatusWatch(OperationGate& gate, ReaderStatusLine& line, QObject* parent)
    : QObject(parent), gate_(gate), line_(line), timer_(new QTimer(this)),
      intervalMs_(ReaderStatusCheckIntervalMs)
{
    setObjectName("ReaderStatusWatch");
    timer_->setObjectName("ReaderStatusCheck");
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReaderStatusWatch::check);
    gate_.connection().readerStatus.setListener([this](ReaderStatus status) { learned(status); });
    // The line shows a status from the start, not only after the first interval.
    timer_->start(0);
}

ReaderStatusWatch::~ReaderStatusWatch()
{
    gate_.connection().readerStatus.setListener({});
}

void ReaderStatusWatch::setCheckIntervalMs(int ms)
{
    intervalMs_ = ms;
    armTimer();
}

void ReaderStatusWatch::check()
{
    // A check skipped for a running operation is made up by that operation's own
    // look at the reader, which arms the timer again; this covers one that does
    // not look. One skipped while another program holds the reader is tried again
    // at the next interval: the window never stands still waiting for it.
    armTimer();
    CheckReaderStatusIfFree(gate_);
}

// Every look at the reader puts the next check off by a whole interval, so no
// check runs while the permanent reader polls.
void ReaderStatusWatch::learned(ReaderStatus status)
{
    line_.showStatus(status);
    armTimer();
}

void ReaderStatusWatch::armTimer()
{
    if (intervalMs_ < 0)
        timer_->stop();
    else
        timer_->start(intervalMs_);
}

} // namespace qtx
