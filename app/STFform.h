// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "main_window_layout.h"
#include "monitor_countdown.h"
#include "pending_lines_question.h"
#include "permanent_reader_panel.h"
#include "repeated_click_filter.h"
#include "timer_ticker.h"

#include "frontend/frontend_services.h"
#include "gate/operation_gate.h"
#include "reader/reader_connection.h"
#include "service/permanent_reader.h"
#include "units/countdown.h"
#include "units/unit_setup.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>

class QAbstractButton;

namespace qtx {

class ReaderStatusWatch;
class TForm1;
class TSetUnitMonitor;

// The main window: card operations on the left, unit programming in the middle,
// the clock and the permanent reader on the right. Every handler is a few lines
// that read the controls it needs, hand their values to an operation of the card
// service or unit programming, and show what comes back.
class TQTXst : public QWidget {
    Q_OBJECT
public:
    TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const FrontendServices& services,
           QWidget* parent = nullptr);
    ~TQTXst() override;

    ReaderConnection& connection() { return connection_; }
    OperationGate& gate() { return gate_; }
    ReaderStatusWatch& readerStatusWatch() { return *readerStatusWatch_; }
    const PermanentReader& permanentReader() const { return permanentReader_.reader(); }

    // Who answers the questions about pending result lines: the operator, or a test.
    using OperatorAnswer = PendingLinesQuestion::OperatorAnswer;
    void setOperatorAnswer(OperatorAnswer answer)
    {
        permanentReader_.question().setOperatorAnswer(std::move(answer));
    }

    // The system asks the program to end (a signal): after the reader operation in
    // progress, the pending lines get a last chance, then the program ends without
    // asking; lines no file takes stay in the journal for the next start.
    void endAtSystemRequest();
    // One last attempt to write the pending lines to the result file; what still
    // cannot be written goes into a recovery file. For the end of the program and
    // of the desktop session.
    void rescuePendingLines() { permanentReader_.rescuePendingLines(); }
    // What recovery at start found, on the status line.
    void showRecoveryReport(const QStringList& lines) { permanentReader_.showRecoveryReport(lines); }

    // The monotonic time by which a double-click on an operation's button is told
    // from two clicks; tests set it.
    void setClickTime(RepeatedClickFilter::Now now) { repeatedClicks_.setNow(std::move(now)); }

    // The handler of the four unit buttons, each with its own unit.
    void SetAsControlClick(UnitButton unit);

public Q_SLOTS:
    void FormatCardClick();
    void CheckControlsClick();
    void SimpleReadClick();
    void SimpleWriteClick();
    void BatCheckClick();
    void ActiveOnClick();
    void ActiveOffClick();
    void MainTimerTimer();
    void PermanentReaderClick() { permanentReader_.startOrStop(); }
    void OpenReaderOutClick() { permanentReader_.chooseResultFile(); }
    void PermReaderTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    // A button that starts a reader operation: the second click of a double-click
    // on it is dropped, so that one double-click is one operation.
    void connectOperationButton(QAbstractButton* button, std::function<void()> handler);
    // Runs a reader operation now; a click that comes while another one runs or
    // waits is dropped, as if its button were disabled for that moment.
    void runReaderOperation(std::function<void()> operation);
    // The name the monitor gives the unit: its button's caption, and for a control
    // the number in its field.
    std::string unitName(UnitButton unit) const;

    TSetUnitMonitor& monitor_;
    TForm1& punchList_;
    const Clock& clock_;
    ReaderConnection connection_;
    OperationGate gate_;
    const MainWindowControls ui_;
    RepeatedClickFilter repeatedClicks_;
    MonitorCountdown monitorCountdown_;
    Countdown countdown_;
    TimerTicker clockTicker_;
    PermanentReaderPanel permanentReader_;
    // Declared after the connection it listens to, so that it goes first.
    std::unique_ptr<ReaderStatusWatch> readerStatusWatch_;
    // The system asked the program to end: nobody is there to answer a question.
    bool endingAtSystemRequest_ = false;
};

extern TQTXst* QTXst;

} // namespace qtx
