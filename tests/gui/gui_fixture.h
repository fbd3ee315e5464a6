#pragma once

#include "CountDown.h"
#include "STFform.h"
#include "Unit1.h"

#include "simulated_desk.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <memory>

// A clock the tests set.
struct SetClock final : qtx::Clock {
    qtx::LocalTime time{10, 15, 30, 400};
    qtx::LocalTime now() const override { return time; }
};

// The three windows as the program creates them, on a fresh simulated desk.
struct Windows {
    SetClock clock;
    TSetUnitMonitor monitor;
    TForm1 punchList;
    TQTXst main{monitor, punchList, clock};

    Windows()
    {
        desk::SimulatedDesk::instance().reset();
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
