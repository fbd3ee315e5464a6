#include "reader_status_watch.h"
#include "reader_status_line.h"

#include "reader/reader_presence.h"

#include <QTimer>

ReaderStatusWatch::ReaderStatusWatch(qtx::ReaderSession& session, ReaderStatusLine& line, QObject* parent)
    : QObject(parent), session_(session), line_(line), timer_(new QTimer(this)),
      intervalMs_(qtx::ReaderStatusCheckIntervalMs)
{
    setObjectName("ReaderStatusWatch");
    timer_->setObjectName("ReaderStatusCheck");
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReaderStatusWatch::check);
    session_.readerStatus.setListener([this](qtx::ReaderStatus status) { learned(status); });
    // The line shows a status from the start, not only after the first interval.
    timer_->start(0);
}

ReaderStatusWatch::~ReaderStatusWatch()
{
    session_.readerStatus.setListener({});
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
    // not look.
    armTimer();
    qtx::CheckReaderStatus(session_);
}

// Every look at the reader puts the next check off by a whole interval, so no
// check runs while the permanent reader polls.
void ReaderStatusWatch::learned(qtx::ReaderStatus status)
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
