// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reading_claim.h"

#include "reader_status_line.h"

#include "frontend/permanent_owner_texts.h"
#include "reader/reader_presence.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace qtx {

namespace {

OwnerDescription thisWindow(const QString& resultFile)
{
    return ThisProcessAs(OwnerProgram::Window, QDir::toNativeSeparators(resultFile).toStdString());
}

} // namespace

PermanentReadingClaim::PermanentReadingClaim(QWidget& window, ReaderStatusLine& line)
    : QObject(&window), window_(window), line_(line), timer_(new QTimer(this))
{
    setObjectName("PermanentReadingClaim");
    timer_->setObjectName("PermanentReadingCheck");
    connect(timer_, &QTimer::timeout, this, &PermanentReadingClaim::refresh);
    timer_->start(ReaderStatusCheckIntervalMs);
    QTimer::singleShot(0, this, &PermanentReadingClaim::refresh);
}

bool PermanentReadingClaim::take(const QString& resultFile)
{
    if (owner_.take(thisWindow(resultFile))) {
        running_.reset();
        showNote();
        return true;
    }
    refresh();
    // Window-modal, not blocking: the clock and the other windows run on.
    auto* box = new QMessageBox(QMessageBox::Information, window_.windowTitle(),
                                owner_.unusableReason().empty()
                                    ? SecondPermanentReaderText(running_.value_or(OwnerDescription{}))
                                    : OwnershipUnusableText(owner_.unusableReason()),
                                QMessageBox::Ok, &window_);
    box->setObjectName("SecondPermanentReader");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void PermanentReadingClaim::describe(const QString& resultFile)
{
    owner_.describe(thisWindow(resultFile));
}

void PermanentReadingClaim::release()
{
    owner_.release();
    refresh();
}

void PermanentReadingClaim::clickDropped()
{
    refresh();
    dropped_ = ClickNotCarriedOutText(running_);
    droppedBeside_ = running_ ? running_->processId : 0;
    showNote();
}

void PermanentReadingClaim::clickCarriedOut()
{
    if (dropped_.isEmpty())
        return;
    dropped_.clear();
    showNote();
}

// This window's own lock would read as another's: while it holds it, nobody else does.
void PermanentReadingClaim::refresh()
{
    running_ = owner_.holds() ? std::nullopt : RunningPermanentReader();
    // A dropped click is told until another click is carried out, or the
    // permanent reader it was dropped beside has gone.
    if (droppedBeside_ != (running_ ? running_->processId : 0))
        dropped_.clear();
    showNote();
}

void PermanentReadingClaim::showNote()
{
    if (!dropped_.isEmpty())
        line_.showOwnerNote(dropped_);
    else
        line_.showOwnerNote(running_ ? RunningPermanentReaderText(*running_) : QString());
}

} // namespace qtx
