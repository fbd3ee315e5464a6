// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reader_panel.h"

#include "permanent_reading_claim.h"
#include "reader_status_line.h"
#include "result_file_choice.h"

#include "frontend/result_path.h"
#include "service/recovery.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace qtx {

PermanentReaderPanel::PermanentReaderPanel(QWidget& window, const MainWindowControls& ui, OperationGate& gate,
                                           const FrontendServices& services)
    : window_(window), ui_(ui), gate_(gate), clock_(services.clock), dataFolder_(services.dataFolder),
      resultFile_(services.files, services.codePage), question_(window), pollTicker_(*ui.PermReader),
      display_(*ui.PermanentReader, *ui.Reader01, *ui.ReaderStatus),
      reader_(
          gate.connection(), display_, [&ui] { return ui.ClockPanel->text().toStdString(); }, services.dates,
          resultFile_, services.journal, services.keepAwake),
      run_(reader_, gate, pollTicker_), claim_(new PermanentReadingClaim(window, *ui.ReaderStatus))
{
    tellChoice();
    QObject::connect(ui.ReaderFileName, &QLineEdit::textChanged, &window, [this] { tellChoice(); });
    QObject::connect(ui.QTXecFormat, &QRadioButton::toggled, &window, [this] { tellChoice(); });
}

void PermanentReaderPanel::tellChoice()
{
    reader_.choose(ui_.ReaderFileName->text().toStdString(),
                   ui_.QTXecFormat->isChecked() ? RecordFormat::EventCentre : RecordFormat::SiReader);
}

void PermanentReaderPanel::startOrStop()
{
    if (!reader_.running() && !claim_->take(ui_.ReaderFileName->text()))
        return;
    run_.startOrStop();
    if (!reader_.running())
        claim_->release();
}

// A cancelled dialog changes nothing, and so does a name that cannot be a result
// file, which is said.
void PermanentReaderPanel::chooseResultFile()
{
    const QString named = ChooseResultFile(*ui_.OpenCSV, ui_.ReaderFileName->text());
    if (named.isEmpty())
        return;
    const ResultPathChoice chosen = ChooseResultPath(named);
    if (!chosen.refusal.isEmpty()) {
        question_.warnRefused(chosen.refusal);
        return;
    }
    ui_.ReaderFileName->setText(chosen.path);
    // Chosen again, a file that went away is made anew.
    tellChoice();
    claim_->describe(chosen.path);
}

// Skips itself while another reader operation runs.
void PermanentReaderPanel::tick()
{
    run_.tick();
    // Lines that waited may have gone in at this poll without a card read.
    display_.pendingLinesCounted(reader_.pendingLineCount());
}

bool PermanentReaderPanel::settlePendingLines()
{
    const std::size_t count = reader_.pendingLineCount();
    if (count == 0)
        return true;
    // The count in the question stays true only while no card is read meanwhile.
    run_.pause();
    const QMessageBox::StandardButton answer = question_.ask(count, ui_.ReaderFileName->text());
    run_.resume();
    if (answer == QMessageBox::Discard) {
        reader_.discardPendingLines();
        return true;
    }
    if (answer != QMessageBox::Save)
        return false;
    if (ui_.ReaderFileName->text().isEmpty())
        chooseResultFile();
    // Writing the lines needs no reader: another program that holds it does not
    // keep them from the file.
    bool written = false;
    gate_.run([&] { written = reader_.writePendingLinesNow(); },
              {.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::None});
    if (!written)
        question_.warnNotWritten(ui_.ReaderFileName->text());
    return written;
}

void PermanentReaderPanel::rescuePendingLines()
{
    if (reader_.pendingLineCount() == 0)
        return;
    reader_.rescuePendingLines(
        RecoveryPlacesNow(clock_, ui_.ReaderFileName->text().toStdString(), dataFolder_));
}

void PermanentReaderPanel::showRecoveryReport(const QStringList& lines)
{
    ui_.ReaderStatus->showJournalNotice(lines.join(QLatin1Char(' ')));
}

} // namespace qtx
