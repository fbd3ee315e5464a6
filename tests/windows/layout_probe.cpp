// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// layout-probe: builds the program's windows as the program does, shows them and
// prints where each named control lies, one line each:
//   WINDOW CONTROL X Y
// X and Y are the control's centre from the top left of its window's client
// area, and a line "WINDOW client X Y W H" gives where that area starts in the
// window's frame, and its size. The end-to-end run under wine clicks by these; Qt's controls
// have no window handles of their own that a Windows tool could find.
#include "program_window_set.h"

#include "frontend/system_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

void PrintControls(const QWidget& window)
{
    const QString name = window.objectName();
    const QPoint client = window.geometry().topLeft() - window.frameGeometry().topLeft();
    std::printf("%s client %d %d %d %d\n", qPrintable(name), client.x(), client.y(), window.width(),
                window.height());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // The main window owns the other windows, so their controls are its children too.
        if (control->objectName().isEmpty() || control->window() != &window || !control->isVisibleTo(&window))
            continue;
        const QPoint centre = control->mapTo(&window, control->rect().center());
        std::printf("%s %s %d %d\n", qPrintable(name), qPrintable(control->objectName()), centre.x(),
                    centre.y());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qtx::SystemServices system;
    qtx::ProgramWindowSet windows(system.services());
    windows.main.show();
    windows.punchList.show();
    // Long enough for the window system to place the frames.
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    PrintControls(windows.main);
    PrintControls(windows.punchList);
    return 0;
}
