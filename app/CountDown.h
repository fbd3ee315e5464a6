#pragma once

#include "units/countdown_monitor.h"

#include <QWidget>

class QLabel;

// The countdown monitor: the unit's name, the seconds left until the unit time,
// and the unit time. Borderless; filled and shown by a unit setup, centred over
// the main window, hidden by the clock when the count has run out.
class TSetUnitMonitor : public QWidget, public qtx::CountdownMonitorUi {
    Q_OBJECT
public:
    // owner: the window the monitor stays above and is shown centred over.
    explicit TSetUnitMonitor(QWidget* owner = nullptr);

    void setUnitNameText(const std::string& text) override;
    void setUnitTimeText(const std::string& text) override;
    std::string unitTimeText() const override;
    void setCountText(const std::string& text) override;
    void setCountColour(qtx::CountColour colour) override;
    void applyLayout(const qtx::MonitorLayout& layout) override;
    void showMonitor() override;
    void hideMonitor() override;
    bool monitorVisible() const override;

private:
    void setCountColour(const QColor& colour);
    static void setPanelFontPoints(QLabel* panel, int points);

    QLabel* UnitName;
    QLabel* CountDown;
    QLabel* UnitTime;
};

extern TSetUnitMonitor* SetUnitMonitor;
