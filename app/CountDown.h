#pragma once

#include <QWidget>

class QLabel;

// The countdown monitor: the unit's name, the seconds left until the unit time,
// and the unit time. Borderless; filled and shown by a unit setup, hidden by the
// clock when the count has run out.
class TSetUnitMonitor : public QWidget {
    Q_OBJECT
public:
    explicit TSetUnitMonitor(QWidget* parent = nullptr);

    QLabel* unitName() const { return UnitName; }
    QLabel* countDown() const { return CountDown; }
    QLabel* unitTime() const { return UnitTime; }

    void setCountColour(const QColor& colour);
    void setPanelFontPoints(QLabel* panel, int points);
    void showCentredOver(const QWidget* owner);

private:
    QLabel* UnitName;
    QLabel* CountDown;
    QLabel* UnitTime;
};

extern TSetUnitMonitor* SetUnitMonitor;
