// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader_command.h"

#include "exit_codes.h"
#include "reader_run.h"

#include <QCoreApplication>

namespace qtx::cli {

// Runs one reader operation through the gate and turns its result into an exit code and, on
// failure, a line on err. A derived command supplies operate and notDoneText, and may replace
// afterDone to print what it found. The exit code table built here describes the codes that run
// returns, with general texts wherever the caller passes an empty one.
std::vector<ExitCodeMeaning> ReaderOperationExitCodes(const QString& notDone, const QString& notPrinted)
{
    return {
        {Done, QCoreApplication::translate("cli", "done: the reader signalled")},
        {NotDone, !notDone.isEmpty() ? notDone
                                     : QCoreApplication::translate("cli", "not done: no card, card moved, a "
                                                                          "cell that did not verify, reader "
                                                                          "lost")},
        {UsageError, QCoreApplication::translate("cli", "usage error: nothing was sent to the reader")},
        {NoReader, QCoreApplication::translate("cli", "no reader, or a reader that cannot be opened")},
        {ReaderBusy, QCoreApplication::translate("cli", "the reader stayed busy with another program")},
        {NotPrinted, !notPrinted.isEmpty() ? notPrinted
                                           : QCoreApplication::translate("cli", "done, but standard output "
                                                                                "could not be written")},
    };
}

int ReaderCommand::run(CommandContext& context)
{
    SayWhenReaderLockIsUnusable(context);
    OperationOutcome outcome = OperationOutcome::NotDone;
    // The lambda writes to the local outcome by reference, so the value is read only after the
    // gate has returned.
    const RunOutcome run = context.gate.run([&] { outcome = operate(context); },
                                            {.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::Wait});
    // Tested before outcome, which still holds its initial NotDone if the operation never ran; a
    // busy reader would otherwise be reported as a card problem.
    if (run != RunOutcome::Ran) {
        context.err << ReaderBusyText() << Qt::endl;
        return ReaderBusy;
    }
    switch (outcome) {
    case OperationOutcome::Done:
        return afterDone(context);
    case OperationOutcome::NoReader:
        context.err << NoReaderText(context.connection.readerStatus.status()) << Qt::endl;
        return NoReader;
    case OperationOutcome::NotDone:
        break;
    }
    context.err << notDoneText() << Qt::endl;
    return NotDone;
}

// The default prints nothing, for commands whose signal from the reader is the whole result.
int ReaderCommand::afterDone(CommandContext&)
{
    return Done;
}

} // namespace qtx::cli
