// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "STFform.h"

#include "CountDown.h"
#include "Unit1.h"
#include "cell_registers.h"
#include "number_fields.h"
#include "permanent_reading_claim.h"
#include "reader_status_line.h"
#include "reader_status_watch.h"

#include "card/cell_access.h"
#include "gate/gated_operations.h"
#include "service/card_format.h"
#include "service/card_readout.h"
#include "system/shared_qt_settings.h"
#include "units/unit_commands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <optional>

namespace qtx {

TQTXst* QTXst = nullptr;

namespace {

// Reader operations started by a click: one dropped while another runs or waits,
// as if its button were disabled for that moment.
constexpr RunPolicy Click{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::Wait};

} // namespace

TQTXst::TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const FrontendServices& services, QWidget* parent)
    : QWidget(parent), monitor_(monitor), punchList_(punchList), clock_(services.clock),
      gate_(connection_, services.letEventsRun, services.readerLock), ui_(BuildMainWindowLayout(*this)),
      monitorCountdown_(monitor, *ui_.SetUnitGB, [this](UnitButton unit) { return unitName(unit); }),
      countdown_(monitorCountdown_), clockTicker_(*ui_.MainTimer),
      permanentReader_(*this, ui_, gate_, services),
      readerStatusWatch_(std::make_unique<ReaderStatusWatch>(gate_, *ui_.ReaderStatus))
{
    connectControls();
    SayWhenReaderLockIsUnusable(*ui_.ReaderStatus, services.readerLock);
    // The first tick comes as soon as the event loop runs: the clock text is the
    // time base of every setup card, and "00:00:00" would program a unit wrongly.
    ui_.MainTimer->start(0);
}

TQTXst::~TQTXst()
{
    // Qt's dialog writes its history into the settings all Qt programs share as it is
    // destroyed; this program keeps none.
    const SharedQtSettingsGuard sharedSettings;
    delete ui_.OpenCSV;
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

std::string TQTXst::unitName(UnitButton unit) const
{
    std::string name = ButtonOf(ui_.unitButtons, unit)->text().toStdString();
    if (unit == UnitButton::Control)
        name += " " + ui_.CNumber->text().toStdString();
    return name;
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
        gate_.run([this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); },
                  {.whenBusy = WhenBusy::Queue, .readerLock = ReaderLockUse::None});
        return;
    }
    if (!endingAtSystemRequest_ && !permanentReader_.settlePendingLines()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void TQTXst::runReaderOperation(std::function<void()> operation)
{
    const RunOutcome outcome = gate_.run(
        [this, operation = std::move(operation)] {
            operation();
            ShowCellRegisters(ui_, connection_);
        },
        Click);
    if (outcome == RunOutcome::ReaderBusyElsewhere)
        permanentReader_.claim().clickDropped();
    else if (outcome == RunOutcome::Ran)
        permanentReader_.claim().clickCarriedOut();
}

void TQTXst::SimpleReadClick()
{
    runReaderOperation([this] {
        TakeCellRegisters(ui_, connection_);
        ReadCell(connection_, Sender::SimpleReadButton);
    });
}

void TQTXst::SimpleWriteClick()
{
    runReaderOperation([this] {
        TakeCellRegisters(ui_, connection_);
        WriteCell(connection_, Sender::SimpleWriteButton);
    });
}

void TQTXst::FormatCardClick()
{
    runReaderOperation([this] {
        const std::int32_t number = CardNumberOfText(ui_.FCnum->text().toStdString());
        const OperationOutcome outcome = FormatCard(connection_, number, clock_);
        if (outcome == OperationOutcome::Done && ui_.FCinc->isChecked())
            StepNumber(*ui_.FCnum, NextCardNumber);
        if (outcome != OperationOutcome::NoReader)
            SelectAndFocus(*ui_.FCnum);
    });
}

void TQTXst::CheckControlsClick()
{
    runReaderOperation([this] {
        // Emptied before the reader is touched; a readout that fails part-way keeps
        // the punches read before.
        punchList_.showPunches({});
        const CardReadout readout = ReadCard(connection_);
        punchList_.showPunches(readout.punches);
        if (readout.outcome == OperationOutcome::Done)
            punchList_.showOverOwner();
    });
}

void TQTXst::SetAsControlClick(UnitButton unit)
{
    runReaderOperation([this, unit] {
        // A number the code byte cannot carry would program the wrong control.
        const std::optional<int> code =
            unit == UnitButton::Control ? ControlCodeOf(ui_.CNumber->text().toStdString()) : 0;
        if (!code)
            return;
        const std::string clockText = ui_.ClockPanel->text().toStdString();
        if (SetUpUnitReplacingCountdown(gate_, unit, *code, clockText, countdown_) !=
                OperationOutcome::Done ||
            unit != UnitButton::Control)
            return;
        if (ui_.IncrementCB->isChecked())
            StepNumber(*ui_.CNumber, NextControlNumber);
        SelectAndFocus(*ui_.CNumber);
    });
}

void TQTXst::BatCheckClick()
{
    runReaderOperation([this] { SendUnitCommand(connection_, UnitCommand::BatteryCheck); });
}

void TQTXst::ActiveOnClick()
{
    runReaderOperation([this] { SendUnitCommand(connection_, UnitCommand::On); });
}

void TQTXst::ActiveOffClick()
{
    runReaderOperation([this] { SendUnitCommand(connection_, UnitCommand::Off); });
}

// Not a reader operation itself: the clock keeps ticking while one runs. Its zero
// signal waits for a running operation to end.
void TQTXst::MainTimerTimer()
{
    RunClockTick(gate_, clockTicker_, countdown_, clock_,
                 [this](const std::string& text) { ui_.ClockPanel->setText(QString::fromStdString(text)); });
}

void TQTXst::endAtSystemRequest()
{
    // A reader operation in progress ends first, so that its card's lines are made.
    gate_.run(
        [this] {
            rescuePendingLines();
            endingAtSystemRequest_ = true;
            QCoreApplication::quit();
        },
        {.whenBusy = WhenBusy::Queue, .readerLock = ReaderLockUse::None});
}

// Skips itself while another reader operation runs.
void TQTXst::PermReaderTimer()
{
    permanentReader_.tick();
    ShowCellRegisters(ui_, connection_);
}

} // namespace qtx
