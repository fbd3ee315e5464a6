// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "main_window_ports.h"

#include "frontend/journal_texts.h"
#include "reader_status_line.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

// Adapters through which operations that know only interfaces read and change Qt widgets. The
// ports hold references and own nothing, so the widgets, monitor and status line must outlive
// them. Text is read from a widget anew at each call and crosses as std::string in UTF-8.
// Countdown and reader events travel the other way, from the operation to the monitor, button,
// marker or status line. Only the permanent reader's port keeps state of its own: a flag that
// links one journal notice to the card that later withdraws it.
FormatCardPort::FormatCardPort(QLineEdit& cardNumber, const QCheckBox& increment)
    : cardNumber_(cardNumber), increment_(increment)
{}

std::string FormatCardPort::cardNumberText() const
{
    return cardNumber_.text().toStdString();
}

void FormatCardPort::setCardNumberText(const std::string& text)
{
    cardNumber_.setText(QString::fromStdString(text));
}

bool FormatCardPort::incrementChecked() const
{
    return increment_.isChecked();
}

UnitSetupPort::UnitSetupPort(const QLabel& clock, QLineEdit& controlNumber, const QCheckBox& increment)
    : clock_(clock), controlNumber_(controlNumber), increment_(increment)
{}

std::string UnitSetupPort::clockText() const
{
    return clock_.text().toStdString();
}

std::string UnitSetupPort::controlNumberText() const
{
    return controlNumber_.text().toStdString();
}

void UnitSetupPort::setControlNumberText(const std::string& text)
{
    controlNumber_.setText(QString::fromStdString(text));
}

bool UnitSetupPort::incrementChecked() const
{
    return increment_.isChecked();
}

CountdownMonitorPort::CountdownMonitorPort(TSetUnitMonitor& monitor, const QGroupBox& unitGroup)
    : monitor_(monitor), unitGroup_(unitGroup)
{}

void CountdownMonitorPort::countdownStarted(const std::string& unitName, const std::string& unitTime)
{
    monitor_.setUnitNameText(unitName);
    monitor_.setUnitTimeText(unitTime);
    // Set anew at each start, because zeroReached leaves the colour at lime.
    monitor_.setCountColour(CountColour::Yellow);
    // The first count is fixed here; later ones come through countdownAt.
    monitor_.setCountText("3");
    // The group is measured at each start, so a resize between countdowns is followed. A group of
    // 300 by 220 gives width 300, height 240, a name height of 60, and fonts of 20 points for the
    // name and 80 for the count.
    monitor_.applyLayout(MonitorLayoutFor(unitGroup_.width(), unitGroup_.height()));
    // Shown last, so that the texts, colour and size of the countdown before are not seen first.
    monitor_.showMonitor();
}

void CountdownMonitorPort::countdownAt(int seconds)
{
    monitor_.setCountText(std::to_string(seconds));
}

// Changes the colour alone; the number stays as it was last set.
void CountdownMonitorPort::zeroReached()
{
    monitor_.setCountColour(CountColour::Lime);
}

void CountdownMonitorPort::countdownOver()
{
    monitor_.hideMonitor();
}

std::string CountdownMonitorPort::unitTimeText() const
{
    return monitor_.unitTimeText();
}

bool CountdownMonitorPort::monitorVisible() const
{
    return monitor_.monitorVisible();
}

ClockPort::ClockPort(QLabel& clock) : clock_(clock) {}

void ClockPort::setClockText(const std::string& text)
{
    clock_.setText(QString::fromStdString(text));
}

TimerTicker::TimerTicker(QTimer& timer) : timer_(timer) {}

// Starting a QTimer that already runs restarts it with the new interval.
void TimerTicker::start(std::chrono::milliseconds interval)
{
    timer_.start(interval);
}

void TimerTicker::stop()
{
    timer_.stop();
}

PermanentReaderPort::PermanentReaderPort(QToolButton& startStop, const QLabel& clock,
                                         const QRadioButton& eventCentreFormat, const QLineEdit& resultFile,
                                         QListWidget& marker, ReaderStatusLine& statusLine)
    : statusLine_(statusLine), startStop_(startStop), clock_(clock), eventCentreFormat_(eventCentreFormat),
      resultFile_(resultFile), marker_(marker)
{}

void PermanentReaderPort::journalUnavailable(const std::string& why)
{
    statusLine_.showJournalNotice(qtx::JournalUnavailableText(why));
}

void PermanentReaderPort::journalBack()
{
    statusLine_.showJournalNotice(QString());
}

// The result file's failure is left unnamed because the notice is built from the card number and
// the journal's reason alone.
void PermanentReaderPort::cardNotSignalled(int cardNumber, const std::string& journalWhy,
                                           qtx::ResultFileFailure)
{
    statusLine_.showJournalNotice(qtx::CardNotSignalledText(cardNumber, journalWhy));
}

void PermanentReaderPort::journalNotEmptied(const std::string& why)
{
    // Remembered so that cardRead knows the notice is there to withdraw.
    notEmptiedShown_ = true;
    statusLine_.showJournalNotice(qtx::JournalNotEmptiedText(why));
}

void PermanentReaderPort::cardRead(int, int, bool written)
{
    // After journalNotEmptied, a card with written false leaves the notice standing, the next with
    // written true withdraws it, and a third does nothing here. Clearing the flag keeps later
    // cards from wiping notices set by other events.
    if (written && notEmptiedShown_) {
        notEmptiedShown_ = false;
        statusLine_.showJournalNotice(QString());
    }
}

std::string PermanentReaderPort::clockText() const
{
    return clock_.text().toStdString();
}

qtx::RecordFormat PermanentReaderPort::chosenFormat() const
{
    // One button decides between the two formats: unchecked means SiReader.
    return eventCentreFormat_.isChecked() ? qtx::RecordFormat::EventCentre : qtx::RecordFormat::SiReader;
}

std::string PermanentReaderPort::readerFileName() const
{
    return resultFile_.text().toStdString();
}

// The button offers what a click does.
void PermanentReaderPort::runningChanged(bool running)
{
    startStop_.setText(running ? QCoreApplication::translate("PermanentReaderPort", "Stop")
                               : QCoreApplication::translate("PermanentReaderPort", "Start"));
    // Must follow setText, since it copies the text just set, so assistive tools announce the same
    // word.
    startStop_.setAccessibleName(startStop_.text());
}

void PermanentReaderPort::cardMarkerChanged(qtx::CardMarker marker)
{
    QPalette palette = marker_.palette();
    // Base is the list's background. Markers other than white and yellow take the default
    // palette's Base, not the one in marker_'s own palette, which may still hold the last colour.
    palette.setColor(QPalette::Base, marker == qtx::CardMarker::White    ? QColor(Qt::white)
                                     : marker == qtx::CardMarker::Yellow ? QColor(Qt::yellow)
                                                                         : QPalette().color(QPalette::Base));
    marker_.setPalette(palette);
}

void SelectAndFocus(QLineEdit& field)
{
    field.selectAll();
    field.setFocus();
}
