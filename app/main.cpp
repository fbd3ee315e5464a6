#include "CountDown.h"
#include "STFform.h"
#include "Unit1.h"
#include "exception_display.h"

#include "app_services.h"

#include "card/clock.h"
#include "service/codeset.h"
#include "service/regional_date.h"
#include "service/result_file.h"

#include <QCoreApplication>
#include <QIcon>

#include <clocale>
#include <exception>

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
        qtx::SystemFileAccess files;
        qtx::RegionalShortDate dates;
        const AppServices services{[] { QCoreApplication::processEvents(); }, files, dates,
                                   qtx::LocaleCodeset, clock};
        TSetUnitMonitor monitor;
        TForm1 punchList;
        TQTXst mainWindow(monitor, punchList, services);
        QTXst = &mainWindow;
        SetUnitMonitor = &monitor;
        Form1 = &punchList;
        mainWindow.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
