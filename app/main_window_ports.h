#pragma once

// The main window's controls as each operation sees them: one small adapter for
// each operation, holding only the controls it needs.

#include "unit_buttons.h"

#include "service/card_format.h"
#include "service/permanent_reader.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <string>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qtx {
class ReaderSession;
}

class FormatCardPort final : public qtx::FormatCardUi {
public:
    FormatCardPort(QLineEdit& cardNumber, const QCheckBox& increment);

    std::string cardNumberText() const override;
    void setCardNumberText(const std::string& text) override;
    bool incrementChecked() const override;
    void selectAndFocusCardNumber() override;

private:
    QLineEdit& cardNumber_;
    const QCheckBox& increment_;
};

class UnitSetupPort final : public qtx::UnitSetupUi {
public:
    UnitSetupPort(const QLabel& clock, QLineEdit& controlNumber, const QCheckBox& increment,
                  const QGroupBox& unitGroup, const UnitButtons& unitButtons);

    std::string clockText() const override;
    std::string controlNumberText() const override;
    void setControlNumberText(const std::string& text) override;
    std::string buttonCaption(qtx::UnitButton button) const override;
    bool incrementChecked() const override;
    int unitGroupWidth() const override;
    int unitGroupHeight() const override;
    void selectAllControlNumberAndFocus() override;

private:
    const QLabel& clock_;
    QLineEdit& controlNumber_;
    const QCheckBox& increment_;
    const QGroupBox& unitGroup_;
    const UnitButtons& unitButtons_;
};

class ClockPort final : public qtx::ClockUi {
public:
    // The clock keeps the session's events running while it waits.
    ClockPort(QTimer& timer, QLabel& clock, qtx::ReaderSession& session);

    void disableTimer() override;
    void setTimerInterval(int ms) override;
    void enableTimer() override;
    void setClockText(const std::string& text) override;
    void letEventsRun() override;

private:
    QTimer& timer_;
    QLabel& clock_;
    qtx::ReaderSession& session_;
};

class PermanentReaderPort final : public qtx::PermanentReaderUi {
public:
    PermanentReaderPort(QToolButton& startStop, QTimer& poll, const QLabel& clock,
                        const QRadioButton& qtxecFormat, const QLineEdit& resultFile, QListWidget& marker);

    void setPermanentReaderCaption(std::string_view caption) override;
    void startPermReaderTimer() override;
    void stopPermReaderTimer() override;
    std::string clockText() const override;
    bool qtxecFormatSelected() const override;
    std::string readerFileName() const override;
    void showCardMarker(qtx::CardMarker marker) override;

private:
    QToolButton& startStop_;
    QTimer& poll_;
    const QLabel& clock_;
    const QRadioButton& qtxecFormat_;
    const QLineEdit& resultFile_;
    QListWidget& marker_;
};
