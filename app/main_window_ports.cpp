#include "main_window_ports.h"

#include "reader/reader_session.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The permanent reader names its button's caption; the operator reads it in the
// program's language. A caption not known here shows as it is given.
QString startStopCaption(std::string_view caption)
{
    static const char* const captions[] = {QT_TRANSLATE_NOOP("PermanentReaderPort", "Start"),
                                           QT_TRANSLATE_NOOP("PermanentReaderPort", "Stop")};
    for (const char* known : captions)
        if (caption == known)
            return QCoreApplication::translate("PermanentReaderPort", known);
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

} // namespace

FormatCardPort::FormatCardPort(QLineEdit& cardNumber, const QCheckBox& increment)
    : cardNumber_(cardNumber), increment_(increment)
{}

std::string FormatCardPort::cardNumberText() const
{
    return cardNumber_.text().toStdString();
}

void FormatCardPort::setCardNumberText(const std::string& text)
{
    cardNumber_.setText(QString::fromStdString(text));
}

bool FormatCardPort::incrementChecked() const
{
    return increment_.isChecked();
}

void FormatCardPort::selectAndFocusCardNumber()
{
    cardNumber_.selectAll();
    cardNumber_.setFocus();
}

UnitSetupPort::UnitSetupPort(const QLabel& clock, QLineEdit& controlNumber, const QCheckBox& increment,
                             const QGroupBox& unitGroup, const UnitButtons& unitButtons)
    : clock_(clock), controlNumber_(controlNumber), increment_(increment), unitGroup_(unitGroup),
      unitButtons_(unitButtons)
{}

std::string UnitSetupPort::clockText() const
{
    return clock_.text().toStdString();
}

std::string UnitSetupPort::controlNumberText() const
{
    return controlNumber_.text().toStdString();
}

void UnitSetupPort::setControlNumberText(const std::string& text)
{
    controlNumber_.setText(QString::fromStdString(text));
}

std::string UnitSetupPort::buttonCaption(qtx::UnitButton button) const
{
    return ButtonOf(unitButtons_, button)->text().toStdString();
}

bool UnitSetupPort::incrementChecked() const
{
    return increment_.isChecked();
}

int UnitSetupPort::unitGroupWidth() const
{
    return unitGroup_.width();
}

int UnitSetupPort::unitGroupHeight() const
{
    return unitGroup_.height();
}

void UnitSetupPort::selectAllControlNumberAndFocus()
{
    controlNumber_.selectAll();
    controlNumber_.setFocus();
}

ClockPort::ClockPort(QTimer& timer, QLabel& clock, qtx::ReaderSession& session)
    : timer_(timer), clock_(clock), session_(session)
{}

void ClockPort::disableTimer()
{
    timer_.stop();
}

void ClockPort::setTimerInterval(int ms)
{
    timer_.setInterval(ms);
}

void ClockPort::enableTimer()
{
    timer_.start();
}

void ClockPort::setClockText(const std::string& text)
{
    clock_.setText(QString::fromStdString(text));
}

void ClockPort::letEventsRun()
{
    session_.letEventsRun();
}

PermanentReaderPort::PermanentReaderPort(QToolButton& startStop, QTimer& poll, const QLabel& clock,
                                         const QRadioButton& qtxecFormat, const QLineEdit& resultFile,
                                         QListWidget& marker)
    : startStop_(startStop), poll_(poll), clock_(clock), qtxecFormat_(qtxecFormat), resultFile_(resultFile),
      marker_(marker)
{}

void PermanentReaderPort::setPermanentReaderCaption(std::string_view caption)
{
    startStop_.setText(startStopCaption(caption));
    startStop_.setAccessibleName(startStop_.text());
}

void PermanentReaderPort::startPermReaderTimer()
{
    poll_.start(qtx::PermanentReader::IntervalMs);
}

void PermanentReaderPort::stopPermReaderTimer()
{
    poll_.stop();
}

std::string PermanentReaderPort::clockText() const
{
    return clock_.text().toStdString();
}

bool PermanentReaderPort::qtxecFormatSelected() const
{
    return qtxecFormat_.isChecked();
}

std::string PermanentReaderPort::readerFileName() const
{
    return resultFile_.text().toStdString();
}

void PermanentReaderPort::showCardMarker(qtx::CardMarker marker)
{
    QPalette palette = marker_.palette();
    palette.setColor(QPalette::Base, marker == qtx::CardMarker::White    ? QColor(Qt::white)
                                     : marker == qtx::CardMarker::Yellow ? QColor(Qt::yellow)
                                                                         : QPalette().color(QPalette::Base));
    marker_.setPalette(palette);
}
