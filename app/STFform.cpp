// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "STFform.h"

#include "CountDown.h"
#include "Unit1.h"
#include "permanent_reading_claim.h"
#include "reader_status_line.h"
#include "reader_status_watch.h"
#include "result_file_choice.h"

#include "card/cell_access.h"
#include "frontend/result_path.h"
#include "service/card_readout.h"
#include "service/recovery.h"
#include "system/shared_qt_settings.h"
#include "units/unit_commands.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstdio>

TQTXst* QTXst = nullptr;

TQTXst::TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const qtx::FrontendServices& services,
               QWidget* parent)
    : QWidget(parent), monitor_(monitor), punchList_(punchList), clock_(services.clock),
      gate_(session_, services.letEventsRun, services.readerLock),
      resultFile_(services.files, services.codePage), ui_(BuildMainWindowLayout(*this)),
      pendingLinesQuestion_(*this), formatCardPort_(*ui_.FCnum, *ui_.FCinc),
      unitSetupPort_(*ui_.ClockPanel, *ui_.CNumber, *ui_.IncrementCB), monitorPort_(monitor, *ui_.SetUnitGB),
      clockPort_(*ui_.ClockPanel), clockTicker_(*ui_.MainTimer), pollTicker_(*ui_.PermReader),
      permanentReaderPort_(*ui_.PermanentReader, *ui_.ClockPanel, *ui_.QTXecFormat, *ui_.ReaderFileName,
                           *ui_.Reader01, *ui_.ReaderStatus),
      permanentReader_(session_, permanentReaderPort_, services.dates, resultFile_, services.journal,
                       services.keepAwake),
      permanentReaderRun_(permanentReader_, gate_, pollTicker_),
      readerStatusWatch_(std::make_unique<ReaderStatusWatch>(gate_, *ui_.ReaderStatus)),
      permanentClaim_(new PermanentReadingClaim(*this, *ui_.ReaderStatus)), dataFolder_(services.dataFolder)
{
    connectControls();
    sayWhenReaderLockIsUnusable(services.readerLock);
    // The first tick comes as soon as the event loop runs: the clock text is the
    // time base of every setup card, and "00:00:00" would program a unit wrongly.
    ui_.MainTimer->start(0);
}

TQTXst::~TQTXst()
{
    // Qt's dialog writes its history into the settings all Qt programs share as it is
    // destroyed; this program keeps none.
    const qtx::SharedQtSettingsGuard sharedSettings;
    delete ui_.OpenCSV;
}

// Once, where the operator looks (the status line, for as long as the program
// runs) and where a log does (standard error).
void TQTXst::sayWhenReaderLockIsUnusable(const qtx::ReaderLock* lock)
{
    const std::string reason = lock ? lock->unusableReason() : std::string();
    if (reason.empty())
        return;
    ui_.ReaderStatus->showLockUnusable(QString::fromStdString(reason));
    std::fprintf(stderr, "%s\n", reason.c_str());
}

void TQTXst::connectControls()
{
    connectOperationButton(ui_.SpeedButton1, [this] { FormatCardClick(); });
    connectOperationButton(ui_.CheckControls, [this] { CheckControlsClick(); });
    connect(ui_.SimpleRead, &QPushButton::clicked, this, &TQTXst::SimpleReadClick);
    connect(ui_.SimpleWrite, &QPushButton::clicked, this, &TQTXst::SimpleWriteClick);
    for (const auto& [unit, button] : ui_.unitButtons)
        connectOperationButton(button, [this, unit = unit] { SetAsControlClick(unit); });
    connectOperationButton(ui_.BatCheck, [this] { BatCheckClick(); });
    connectOperationButton(ui_.ActiveOn, [this] { ActiveOnClick(); });
    connectOperationButton(ui_.ActiveOff, [this] { ActiveOffClick(); });
    connect(ui_.MainTimer, &QTimer::timeout, this, &TQTXst::MainTimerTimer);
    connect(ui_.PermanentReader, &QToolButton::clicked, this, &TQTXst::PermanentReaderClick);
    connect(ui_.OpenReaderOut, &QToolButton::clicked, this, &TQTXst::OpenReaderOutClick);
    connect(ui_.PermReader, &QTimer::timeout, this, &TQTXst::PermReaderTimer);
}

void TQTXst::connectOperationButton(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        // Read at each click: the operator may change it while the program runs.
        const std::chrono::milliseconds interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (!repeatedClicks_.isRepeat(button, interval))
            handler();
    });
}

// Closing the main window ends the program, also while another window shows, but
// never in the middle of a reader operation and never losing result lines unasked.
void TQTXst::closeEvent(QCloseEvent* event)
{
    if (gate_.operationRunning()) {
        event->ignore();
        gate_.runAfterOperation(
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
        return;
    }
    if (!endingAtSystemRequest_ && !settlePendingLines()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool TQTXst::settlePendingLines()
{
    const std::size_t count = permanentReader_.pendingLineCount();
    if (count == 0)
        return true;
    // The count in the question stays true only while no card is read meanwhile.
    permanentReaderRun_.pause();
    const QMessageBox::StandardButton answer = pendingLinesQuestion_.ask(count, ui_.ReaderFileName->text());
    permanentReaderRun_.resume();
    if (answer == QMessageBox::Discard) {
        permanentReader_.discardPendingLines();
        return true;
    }
    if (answer != QMessageBox::Save)
        return false;
    if (ui_.ReaderFileName->text().isEmpty())
        OpenReaderOutClick();
    // Writing the lines needs no reader: another program that holds it does not
    // keep them from the file.
    bool written = false;
    gate_.runIfIdleWithoutReader([&] { written = permanentReader_.writePendingLinesNow(); });
    if (!written)
        pendingLinesQuestion_.warnNotWritten(ui_.ReaderFileName->text());
    return written;
}

void TQTXst::runReaderOperation(std::function<void()> operation)
{
    const qtx::RunOutcome outcome = gate_.runIfIdleWithOutcome([this, operation = std::move(operation)] {
        operation();
        showCellRegisters();
    });
    if (outcome == qtx::RunOutcome::ReaderBusyElsewhere)
        permanentClaim_->clickDropped();
    else if (outcome == qtx::RunOutcome::Ran)
        permanentClaim_->clickCarriedOut();
}

void TQTXst::showCellRegisters()
{
    ui_.CellToRead->setText(QString::fromStdString(session_.CellToRead));
    ui_.ValueRead->setText(QString::fromStdString(session_.ValueRead));
    ui_.CellToWrite->setText(QString::fromStdString(session_.CellToWrite));
    ui_.ValueToWrite->setText(QString::fromStdString(session_.ValueToWrite));
}

void TQTXst::takeCellRegisters()
{
    session_.CellToRead = ui_.CellToRead->text().toStdString();
    session_.CellToWrite = ui_.CellToWrite->text().toStdString();
    session_.ValueToWrite = ui_.ValueToWrite->text().toStdString();
}

void TQTXst::SimpleReadClick()
{
    runReaderOperation([this] {
        takeCellRegisters();
        qtx::ReadCell(session_, qtx::Sender::SimpleReadButton);
    });
}

void TQTXst::SimpleWriteClick()
{
    runReaderOperation([this] {
        takeCellRegisters();
        qtx::WriteCell(session_, qtx::Sender::SimpleWriteButton);
    });
}

void TQTXst::FormatCardClick()
{
    runReaderOperation([this] {
        if (qtx::FormatCard(session_, formatCardPort_, clock_) != qtx::OperationOutcome::NoReader)
            SelectAndFocus(*ui_.FCnum);
    });
}

void TQTXst::CheckControlsClick()
{
    runReaderOperation([this] { qtx::ReadCard(session_, punchList_); });
}

void TQTXst::SetAsControlClick(qtx::UnitButton unit)
{
    runReaderOperation([this, unit] {
        const std::string unitLabel = ButtonOf(ui_.unitButtons, unit)->text().toStdString();
        const qtx::OperationOutcome outcome =
            qtx::SetUpUnitReplacingCountdown(gate_, unitSetupPort_, monitorPort_, unit, unitLabel);
        if (outcome == qtx::OperationOutcome::Done && unit == qtx::UnitButton::Control)
            SelectAndFocus(*ui_.CNumber);
    });
}

void TQTXst::BatCheckClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::BatteryCheck); });
}

void TQTXst::ActiveOnClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::On); });
}

void TQTXst::ActiveOffClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::Off); });
}

// Not a reader operation itself: the clock keeps ticking while one runs. Its zero
// signal waits for a running operation to end.
void TQTXst::MainTimerTimer()
{
    qtx::RunClockTick(gate_, clockTicker_, clockPort_, monitorPort_, clock_);
}

void TQTXst::PermanentReaderClick()
{
    if (!permanentReader_.running() && !permanentClaim_->take(ui_.ReaderFileName->text()))
        return;
    permanentReaderRun_.startOrStop();
    if (!permanentReader_.running())
        permanentClaim_->release();
}

// A confirmed file replaces the result file; a cancelled dialog changes nothing,
// and so does a name that cannot be a result file, which is said.
void TQTXst::OpenReaderOutClick()
{
    const QString named = ChooseResultFile(*ui_.OpenCSV, ui_.ReaderFileName->text());
    if (named.isEmpty())
        return;
    const qtx::ResultPathChoice chosen = qtx::ChooseResultPath(named);
    if (!chosen.refusal.isEmpty()) {
        pendingLinesQuestion_.warnRefused(chosen.refusal);
        return;
    }
    ui_.ReaderFileName->setText(chosen.path);
    permanentReader_.resultFileChosen();
    permanentClaim_->describe(chosen.path);
}

void TQTXst::endAtSystemRequest()
{
    // A reader operation in progress ends first, so that its card's lines are made.
    gate_.runAfterOperation([this] {
        rescuePendingLines();
        endingAtSystemRequest_ = true;
        QCoreApplication::quit();
    });
}

void TQTXst::showRecoveryReport(const QStringList& lines)
{
    ui_.ReaderStatus->showJournalNotice(lines.join(QLatin1Char(' ')));
}

void TQTXst::rescuePendingLines()
{
    if (permanentReader_.pendingLineCount() == 0)
        return;
    permanentReader_.rescuePendingLines(
        qtx::RecoveryPlacesNow(clock_, ui_.ReaderFileName->text().toStdString(), dataFolder_));
}

// Skips itself while another reader operation runs.
void TQTXst::PermReaderTimer()
{
    permanentReaderRun_.tick();
    showCellRegisters();
}
