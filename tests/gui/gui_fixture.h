#pragma once

#include "program_windows.h"

#include "settable_clock.h"
#include "simulated_desk.h"
#include "the_desk.h"

#include "service/result_file.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

// A date the tests fix, whatever the machine's locale.
struct FixedDate final : qtx::DateSource {
    std::string text = "13.12.2025";
    std::string today() const override { return text; }
};

// What the windows take from the system in a test: the real files, a UTF-8
// result file, and the clock and date the test sets.
struct TestServices {
    SettableClock clock{{10, 15, 30, 400}};
    FixedDate date;
    std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();

    qtx::FrontendServices services()
    {
        return {
            [] { QCoreApplication::processEvents(); }, *files, date, [] { return "UTF-8"; }, clock, nullptr};
    }
};

// The three windows as the program creates them, on a fresh simulated desk, with
// the test's services.
struct Windows : TestServices, ProgramWindows {
    Windows() : ProgramWindows(services())
    {
        theDesk().reset();
        main.show();
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        T* found = main.findChild<T*>(name);
        if (!found)
            found = punchList.findChild<T*>(name);
        if (!found)
            found = monitor.findChild<T*>(name);
        return found;
    }

    void click(const char* name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
};
