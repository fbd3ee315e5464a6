// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"
#include "units/countdown_monitor.h"

#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// The four setup buttons, which share one click handler.
enum class UnitButton { Control, Clear, Start, Finish };

// What the setup reads from the main window, and the control number it steps on.
class UnitSetupUi {
public:
    virtual ~UnitSetupUi() = default;

    virtual std::string clockText() const = 0;
    virtual std::string controlNumberText() const = 0;
    virtual void setControlNumberText(const std::string& text) = 0;
    virtual bool incrementChecked() const = 0;
};

inline constexpr int HighestControlNumber = 255;

// The unit code for a typed control number: 1 for a text that is not a whole
// number, none for a number that does not fit the code byte.
std::optional<int> ControlCodeOf(std::string_view controlNumberText);

// The control number after a successful Control setup, or none when it cannot
// step on within 0..255. A text that is not a whole number counts as 0.
std::optional<std::string> NextControlNumber(std::string_view controlNumberText);

// Writes and verifies a setup card for the unit of the clicked button, with a
// unit time 4 s past the clock, and starts the countdown to it on the monitor.
// unitLabel is what the operator calls the unit of that button; the monitor
// names the unit by it, followed by the number for a control. Done means the
// card is written: the reader signals at the countdown's zero.
OperationOutcome SetUpUnit(ReaderConnection& connection, UnitSetupUi& ui, CountdownMonitorUi& monitor,
                           UnitButton sender, std::string_view unitLabel);

} // namespace qtx
