#include "command_line.h"

#include "exit_codes.h"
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
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const qtx::SystemServices system;
        qtx::ReaderSession session(system.services().letEventsRun, system.services().readerLock);
        qtx::cli::CommandContext context{system.services(), session, out, err, qtx::OutputIsTerminal()};
        bool endRequested = false;
        context.endRequested = [&endRequested] { return endRequested; };
        ShutdownRequests shutdownRequests;
        QObject::connect(&shutdownRequests, &ShutdownRequests::requested, [&endRequested, &context] {
            endRequested = true;
            if (context.whenEnding)
                context.whenEnding();
        });
        return qtx::cli::RunCommandLine(QCoreApplication::arguments(), context);
    } catch (const std::exception& error) {
        err << QString::fromUtf8(error.what()) << Qt::endl;
    }
    return qtx::cli::NotDone;
}
