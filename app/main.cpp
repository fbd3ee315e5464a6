#include "CountDown.h"
#include "STFform.h"
#include "Unit1.h"
#include "exception_display.h"

#include "app_services.h"
#include "start_up_recovery.h"

#include "service/result_file.h"
#include "system/clock.h"
#include "system/code_page.h"
#include "system/data_folder.h"
#include "system/held_files.h"
#include "system/regional_date.h"
#include "system/shutdown_requests.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSessionManager>

#include <clocale>
#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    QtxApplication app(argc, argv);
    // The result file's code page and the date of its records follow the user's locale.
    std::setlocale(LC_ALL, "");
    try {
        QApplication::setApplicationDisplayName("QTX basic");
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName("io.github.qtxbasic.QtxBasic");
        QApplication::setWindowIcon(QIcon(":/icons/icons/qtx-basic.svg"));
        qtx::SystemClock clock;
        const std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();
        qtx::RegionalShortDate dates;
        const std::string dataFolder = qtx::DataFolder();
        const std::unique_ptr<qtx::HeldFiles> held = qtx::MakeHeldFiles();
        qtx::ResultFileWriter recoveryWriter(*files, qtx::LocaleCodeset);
        RecoverLinesOfEndedCopies(*held, recoveryWriter, dataFolder);
        qtx::CardJournal journal(*held, qtx::NewJournalPath(dataFolder));
        const AppServices services{[] { QCoreApplication::processEvents(); },
                                   *files,
                                   dates,
                                   qtx::LocaleCodeset,
                                   clock,
                                   journal,
                                   dataFolder};
        TSetUnitMonitor monitor;
        TForm1 punchList;
        TQTXst mainWindow(monitor, punchList, services);
        QTXst = &mainWindow;
        SetUnitMonitor = &monitor;
        Form1 = &punchList;
        // No card the reader signalled is lost when the program is made to end: on a
        // signal, at the end of the desktop session, and whenever the loop ends.
        ShutdownRequests shutdownRequests;
        QObject::connect(&shutdownRequests, &ShutdownRequests::requested, &mainWindow,
                         &TQTXst::endAtSystemRequest);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainWindow,
                         [&mainWindow](QSessionManager&) { mainWindow.rescuePendingLines(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &mainWindow, &TQTXst::rescuePendingLines);
        mainWindow.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
