// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "command_line.h"
#include "command_output.h"

#include "exit_codes.h"
#include "frontend/journal_texts.h"
#include "frontend/system_services.h"
#include "frontend/translations.h"
#include "system/environment.h"
#include "system/shutdown_requests.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The window's name: both keep their recovery files in the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("qtx-basic"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QTX_VERSION));
    // The result file's code page and the date of its records follow the user's locale.
    std::setlocale(LC_ALL, "");
    qtx::InstallTranslations(app);
    qtx::cli::CommandOutput output;
    QTextStream& out = output.out();
    QTextStream& err = output.err();
    try {
        // Arguments first: help, the version and a usage error touch no file.
        const qtx::cli::CheckedCommandLine checked =
            qtx::cli::CheckCommandLine(QCoreApplication::arguments(), out, err);
        if (!checked.command)
            return output.end(checked.exitCode, qtx::cli::NotPrintedText);
        // A station piped into head reads on once head has had its lines; a setup
        // still makes the reader signal at 0.
        qtx::KeepRunningWhenOutputCloses();
        if (checked.command->leavesOutUnreadOutput())
            output.dropWhenFull();
        const qtx::SystemServices system;
        switch (checked.command->endedCopyLines()) {
        case qtx::cli::EndedCopyLines::Recover:
            for (const QString& line : qtx::RecoveryReport(system.recoverLinesOfEndedCopies()))
                err << line << Qt::endl;
            break;
        case qtx::cli::EndedCopyLines::Tell:
            for (const QString& line : qtx::WaitingLinesReport(system.linesOfEndedCopies()))
                err << line << Qt::endl;
            break;
        case qtx::cli::EndedCopyLines::Show:
            break;
        }
        qtx::ReaderConnection connection;
        qtx::OperationGate gate(connection, system.services().letEventsRun, system.services().readerLock);
        qtx::cli::CommandContext context{system.services(),      connection, gate, out, err,
                                         qtx::OutputIsTerminal()};
        bool endRequested = false;
        context.endRequested = [&endRequested] { return endRequested; };
        // Lives until the command has ended, its lines saved: a closed console on
        // Windows waits for it.
        qtx::ShutdownRequests shutdownRequests;
        QObject::connect(&shutdownRequests, &qtx::ShutdownRequests::requested, [&endRequested, &context] {
            endRequested = true;
            if (context.whenEnding)
                context.whenEnding();
        });
        // A full stream is waited for only until the program is asked to end.
        output.setEnded([&endRequested] {
            QCoreApplication::processEvents();
            return endRequested;
        });
        const int code = checked.command->run(context);
        return output.end(code,
                          [&checked](const QString& why) { return checked.command->notPrintedText(why); });
    } catch (const std::exception& error) {
        err << QString::fromUtf8(error.what()) << Qt::endl;
    }
    return qtx::cli::NotDone;
}
