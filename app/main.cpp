// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "exception_display.h"
#include "program_window_set.h"
#include "qtx_application.h"
#include "system/session_copy.h"
#include "system/shutdown_requests.h"

#include "frontend/journal_texts.h"
#include "frontend/system_services.h"
#include "frontend/translations.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSessionManager>

#include <clocale>
#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    qtx::QtxApplication app(argc, argv);
    // The result file's code page and the date of its records follow the user's locale.
    std::setlocale(LC_ALL, "");
    qtx::InstallTranslations(app);
    try {
        // One copy a desktop session: a second start brings the first to the front.
        qtx::SessionCopy sessionCopy(QStringLiteral("qtx-basic"));
        if (!sessionCopy.isFirst()) {
            sessionCopy.bringFirstForward();
            return 0;
        }
        // The program's name, in every language.
        QApplication::setApplicationDisplayName(QStringLiteral("QTX basic"));
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName("io.github.qtxbasic.QtxBasic");
        QApplication::setWindowIcon(QIcon(":/icons/icons/qtx-basic.svg"));
        const qtx::SystemServices system;
        const qtx::JournalRecovery recovery = system.recoverLinesOfEndedCopies();
        qtx::ProgramWindowSet windows(system.services());
        qtx::TQTXst& mainWindow = windows.main;
        mainWindow.showRecoveryReport(qtx::RecoveryReport(recovery));
        // No card the reader signalled is lost when the program is made to end: on a
        // signal, at the end of the desktop session, and whenever the loop ends.
        qtx::ShutdownRequests shutdownRequests;
        QObject::connect(&shutdownRequests, &qtx::ShutdownRequests::requested, &mainWindow,
                         &qtx::TQTXst::endAtSystemRequest);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainWindow,
                         [&mainWindow](QSessionManager&) { mainWindow.rescuePendingLines(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &mainWindow, &qtx::TQTXst::rescuePendingLines);
        mainWindow.show();
        sessionCopy.setWindow(mainWindow.winId());
        QObject::connect(&sessionCopy, &qtx::SessionCopy::forwardAsked, &mainWindow, [&mainWindow] {
            mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMinimized);
            mainWindow.raise();
            mainWindow.activateWindow();
        });
        QApplication::exec();
    } catch (const std::exception& error) {
        qtx::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        qtx::ShowException(QString());
    }
    return 0;
}
