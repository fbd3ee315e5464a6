// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "main_window_layout.h"
#include "main_window_ports.h"
#include "pending_lines_question.h"
#include "repeated_click_filter.h"

#include "frontend/frontend_services.h"
#include "gate/gated_operations.h"
#include "gate/operation_gate.h"
#include "reader/reader_connection.h"
#include "service/permanent_reader.h"
#include "service/result_file.h"
#include "units/unit_setup.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class PermanentReadingClaim;
class QAbstractButton;
class ReaderStatusWatch;
class TForm1;
class TSetUnitMonitor;

// The main window: card operations on the left, unit programming in the middle,
// the clock and the permanent reader on the right. Every handler is a few lines
// that hand the work to an operation of the card service or unit programming.
class TQTXst : public QWidget {
    Q_OBJECT
public:
    TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const qtx::FrontendServices& services,
           QWidget* parent = nullptr);
    ~TQTXst() override;

    qtx::ReaderConnection& session() { return session_; }
    qtx::OperationGate& gate() { return gate_; }
    ReaderStatusWatch& readerStatusWatch() { return *readerStatusWatch_; }
    const qtx::PermanentReader& permanentReader() const { return permanentReader_; }

    // Who answers the questions about pending result lines: the operator, or a test.
    using OperatorAnswer = PendingLinesQuestion::OperatorAnswer;
    void setOperatorAnswer(OperatorAnswer answer)
    {
        pendingLinesQuestion_.setOperatorAnswer(std::move(answer));
    }

    // The system asks the program to end (a signal): after the reader operation in
    // progress, the pending lines get a last chance, then the program ends without
    // asking; lines no file takes stay in the journal for the next start.
    void endAtSystemRequest();
    // One last attempt to write the pending lines to the result file; what still
    // cannot be written goes into a recovery file. For the end of the program and
    // of the desktop session.
    void rescuePendingLines();
    // What recovery at start found, on the status line.
    void showRecoveryReport(const QStringList& lines);

    // The monotonic time by which a double-click on an operation's button is told
    // from two clicks; tests set it.
    void setClickTime(RepeatedClickFilter::Now now) { repeatedClicks_.setNow(std::move(now)); }

    // The handler of the four unit buttons, each with its own unit.
    void SetAsControlClick(qtx::UnitButton unit);

public Q_SLOTS:
    void FormatCardClick();
    void CheckControlsClick();
    void SimpleReadClick();
    void SimpleWriteClick();
    void BatCheckClick();
    void ActiveOnClick();
    void ActiveOffClick();
    void MainTimerTimer();
    void PermanentReaderClick();
    void OpenReaderOutClick();
    void PermReaderTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void sayWhenReaderLockIsUnusable(const qtx::ReaderLock* lock);
    // A button that starts a reader operation: the second click of a double-click
    // on it is dropped, so that one double-click is one operation.
    void connectOperationButton(QAbstractButton* button, std::function<void()> handler);
    // False when the operator chose to keep the window open.
    bool settlePendingLines();
    // Runs a reader operation now; a click that comes while another one runs or
    // waits is dropped, as if its button were disabled for that moment.
    void runReaderOperation(std::function<void()> operation);
    // The hidden register fields follow the session after every operation.
    void showCellRegisters();
    void takeCellRegisters();

    TSetUnitMonitor& monitor_;
    TForm1& punchList_;
    const qtx::Clock& clock_;
    qtx::ReaderConnection session_;
    qtx::OperationGate gate_;
    qtx::ResultFileWriter resultFile_;
    const MainWindowControls ui_;
    PendingLinesQuestion pendingLinesQuestion_;
    RepeatedClickFilter repeatedClicks_;

    // The controls each operation works on, as the operation sees them.
    FormatCardPort formatCardPort_;
    UnitSetupPort unitSetupPort_;
    CountdownMonitorPort monitorPort_;
    ClockPort clockPort_;
    TimerTicker clockTicker_;
    TimerTicker pollTicker_;
    PermanentReaderPort permanentReaderPort_;
    qtx::PermanentReader permanentReader_;
    qtx::PermanentReaderRun permanentReaderRun_;
    // Declared after the session it listens to, so that it goes first.
    std::unique_ptr<ReaderStatusWatch> readerStatusWatch_;
    // Permanent reading of the machine: Start takes it, Stop lets it go.
    PermanentReadingClaim* permanentClaim_;
    std::string dataFolder_;
    // The system asked the program to end: nobody is there to answer a question.
    bool endingAtSystemRequest_ = false;
};

extern TQTXst* QTXst;
