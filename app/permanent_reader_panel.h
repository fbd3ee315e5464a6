// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "main_window_layout.h"
#include "pending_lines_question.h"
#include "permanent_reader_display.h"
#include "timer_ticker.h"

#include "frontend/frontend_services.h"
#include "gate/gated_operations.h"
#include "gate/operation_gate.h"
#include "service/permanent_reader.h"
#include "service/result_file.h"

#include <QStringList>

#include <string>

class QWidget;

namespace qtx {

class PermanentReadingClaim;

// The permanent reader's part of the main window: Start and Stop, the result file
// and the format it is told of whenever they change, its polls on the window's
// timer, and the lines not yet in the result file when the window closes or the
// program is made to end.
class PermanentReaderPanel {
public:
    PermanentReaderPanel(QWidget& window, const MainWindowControls& ui, OperationGate& gate,
                         const FrontendServices& services);
    PermanentReaderPanel(const PermanentReaderPanel&) = delete;
    PermanentReaderPanel& operator=(const PermanentReaderPanel&) = delete;

    const PermanentReader& reader() const { return reader_; }
    // Who runs permanent reading on the machine, and what became of a click.
    PermanentReadingClaim& claim() { return *claim_; }
    PendingLinesQuestion& question() { return question_; }

    // Start or Stop, as the button offers.
    void startOrStop();
    // The result file's dialog; a confirmed file replaces the result file.
    void chooseResultFile();
    // One tick of the poll's timer.
    void tick();
    // Before the window closes: asks what becomes of the lines not yet in the result
    // file. False when the operator chose to keep the window open.
    bool settlePendingLines();
    // One last attempt to write the pending lines to the result file; what still
    // cannot be written goes into a recovery file.
    void rescuePendingLines();
    // What recovery at start found, on the status line.
    void showRecoveryReport(const QStringList& lines);

private:
    void tellChoice();

    QWidget& window_;
    const MainWindowControls& ui_;
    OperationGate& gate_;
    const Clock& clock_;
    std::string dataFolder_;
    ResultFileWriter resultFile_;
    PendingLinesQuestion question_;
    TimerTicker pollTicker_;
    PermanentReaderDisplay display_;
    PermanentReader reader_;
    PermanentReaderRun run_;
    PermanentReadingClaim* claim_;
};

} // namespace qtx
