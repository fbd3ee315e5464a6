// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "CountDown.h"
#include "app_resources.h"
#include "window_placement.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qtx {

// Builds a window of three stacked labels and keeps its state in them: the texts live in the
// labels, and the unit time is read back from one. The constructor makes the labels and their
// first look; applyLayout then sizes the window and restyles the upper two. Colour and font
// changes copy the label's current palette or font, alter one property and set it back, so the
// rest survives.
TSetUnitMonitor* SetUnitMonitor = nullptr;

namespace {

const QColor MonitorBackground(0, 0, 55); // 0x370000 as the system gives colours: blue 55

QLabel* panel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // A label paints its Window colour only with this set; otherwise the parent's background shows
    // through.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, MonitorBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // The setup sizes the window; large digits must not push it bigger.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    label->setMinimumSize(0, 0);
    return label;
}

} // namespace

TSetUnitMonitor::TSetUnitMonitor(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    LoadAppResources();
    setObjectName("SetUnitMonitor");
    resize(460, 300);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, MonitorBackground);
    setPalette(palette);

    UnitName = panel("UnitName", "UnitName", this);
    UnitName->setFont(QFont("Arial", 12, QFont::Bold));
    CountDown = panel("CountDown", "3", this);
    QFont countFont("Arial");
    countFont.setBold(true);
    countFont.setPixelSize(133);
    CountDown->setFont(countFont);
    // Replaces the white from panel(). CountDown must exist by now, because the setter reads its
    // palette.
    setCountColour(QColor(0, 255, 0));
    UnitTime = panel("UnitTime", "UnitTime", this);
    QFont timeFont("Arial");
    timeFont.setPixelSize(13);
    UnitTime->setFont(timeFont);
    // A fixed height wins over the Ignored policy, and applyLayout leaves this label alone, so it
    // stays 65 pixels high.
    UnitTime->setFixedHeight(65);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(UnitName);
    // The only stretch: the count takes the height the others leave. With a name height of 40, a
    // window of 300 gives it 300 - 40 - 65 = 195.
    layout->addWidget(CountDown, 1);
    layout->addWidget(UnitTime);
}

void TSetUnitMonitor::setCountColour(const QColor& colour)
{
    QPalette palette = CountDown->palette();
    palette.setColor(QPalette::WindowText, colour);
    CountDown->setPalette(palette);
}

void TSetUnitMonitor::setPanelFontPoints(QLabel* label, int points)
{
    QFont font = label->font();
    // A point size replaces a pixel size, so the count's initial 133 pixels last until the first
    // applyLayout.
    font.setPointSize(points);
    label->setFont(font);
}

void TSetUnitMonitor::setUnitNameText(const std::string& text)
{
    UnitName->setText(QString::fromStdString(text));
}

void TSetUnitMonitor::setUnitTimeText(const std::string& text)
{
    UnitTime->setText(QString::fromStdString(text));
}

std::string TSetUnitMonitor::unitTimeText() const
{
    return UnitTime->text().toStdString();
}

void TSetUnitMonitor::setCountText(const std::string& text)
{
    CountDown->setText(QString::fromStdString(text));
}

void TSetUnitMonitor::setCountColour(CountColour colour)
{
    // fromRgb ignores the alpha byte, which is 0 in 0xRRGGBB, and gives an opaque colour.
    setCountColour(QColor::fromRgb(CountColourRgb(colour)));
}

void TSetUnitMonitor::applyLayout(const MonitorLayout& layout)
{
    resize(layout.width, layout.height);
    UnitName->setFixedHeight(layout.unitNameHeight);
    setPanelFontPoints(UnitName, layout.unitNameFontPoints);
    setPanelFontPoints(CountDown, layout.countFontPoints);
}

void TSetUnitMonitor::showMonitor()
{
    ShowCentredOver(*this, parentWidget());
}

void TSetUnitMonitor::hideMonitor()
{
    hide();
}

bool TSetUnitMonitor::monitorVisible() const
{
    return isVisible();
}

} // namespace qtx
