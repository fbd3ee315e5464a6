// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_status.h"
#include "system/reader_lock.h"

#include <QColor>
#include <QWidget>

namespace qtx {

// The status line under Read Card: a small coloured mark and the reader's status
// text. Screen readers find it as "Reader status" and read the status as its
// text; while the reader cannot be opened its tooltip says what to do.
class ReaderStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit ReaderStatusLine(QWidget* parent = nullptr);

    void showStatus(ReaderStatus status);
    // Said after the status, empty for nothing: the program that reads cards
    // permanently on this machine, or a click that was not carried out.
    void showOwnerNote(const QString& note);
    // The machine's reader lock cannot be used, for reason: said under the status
    // for as long as the program runs, the reason in the tooltip.
    void showLockUnusable(const QString& reason);
    ReaderStatus status() const { return status_; }
    QString text() const { return text_; }
    // The text as drawn: whole, or cut with an ellipsis at the end of its lines
    // when a long note does not fit them (the tooltip then holds it whole).
    QString shownText() const;
    // A word from the permanent reader after the status (its journal, recovery);
    // empty for none. Its tooltip holds it whole.
    void showJournalNotice(const QString& notice);
    QString journalNotice() const { return journalNotice_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the mark is drawn, for a test that looks at its colour.
    QRect markRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
    void showText();

    ReaderStatus status_ = ReaderStatus::Unknown;
    QString text_;
    QString ownerNote_;
    QString journalNotice_;
    QString lockUnusable_;
    QColor mark_;
};

// Says once why the machine's reader lock cannot be used, when it cannot: where
// the operator looks (the status line, for as long as the program runs) and
// where a log does (standard error).
void SayWhenReaderLockIsUnusable(ReaderStatusLine& line, const ReaderLock* lock);

} // namespace qtx
