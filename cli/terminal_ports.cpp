#include "terminal_ports.h"

#include <QCoreApplication>

namespace qtx::cli {

std::string TerminalUnitSetup::buttonCaption(UnitButton button) const
{
    switch (button) {
    case UnitButton::Control:
        return "Control";
    case UnitButton::Clear:
        return "Clear";
    case UnitButton::Start:
        return "Start";
    case UnitButton::Finish:
        break;
    }
    return "Finish";
}

void TerminalCountdown::setCountText(const std::string& text)
{
    // The count past 0 only hides the monitor.
    if (text == lastCount_ || text.starts_with('-'))
        return;
    lastCount_ = text;
    if (terminal_)
        out_ << '\r' << QString::fromStdString(text) << "  " << Qt::flush;
    else
        out_ << QString::fromStdString(text) << Qt::endl;
}

void TerminalCountdown::hideMonitor()
{
    visible_ = false;
    if (terminal_)
        out_ << Qt::endl;
}

void TerminalCountdown::letEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace qtx::cli
