#pragma once

// The main window's controls as each operation sees them: one small adapter for
// each operation, reaching into the window only for the controls it needs.

#include "STFform.h"

#include "service/card_format.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

class TQTXst::FormatCardPort final : public qtx::FormatCardUi {
public:
    explicit FormatCardPort(TQTXst& w) : w_(w) {}
    std::string cardNumberText() const override { return w_.FCnum->text().toStdString(); }
    void setCardNumberText(const std::string& text) override
    {
        w_.FCnum->setText(QString::fromStdString(text));
    }
    bool incrementChecked() const override { return w_.FCinc->isChecked(); }
    void selectAndFocusCardNumber() override
    {
        w_.FCnum->selectAll();
        w_.FCnum->setFocus();
    }

private:
    TQTXst& w_;
};

class TQTXst::UnitSetupPort final : public qtx::UnitSetupUi {
public:
    explicit UnitSetupPort(TQTXst& w) : w_(w) {}
    std::string clockText() const override { return w_.ClockPanel->text().toStdString(); }
    std::string controlNumberText() const override { return w_.CNumber->text().toStdString(); }
    void setControlNumberText(const std::string& text) override
    {
        w_.CNumber->setText(QString::fromStdString(text));
    }
    std::string buttonCaption(qtx::UnitButton button) const override
    {
        return w_.unitButton(button)->text().toStdString();
    }
    bool incrementChecked() const override { return w_.IncrementCB->isChecked(); }
    int unitGroupWidth() const override { return w_.SetUnitGB->width(); }
    int unitGroupHeight() const override { return w_.SetUnitGB->height(); }
    void selectAllControlNumberAndFocus() override
    {
        w_.CNumber->selectAll();
        w_.CNumber->setFocus();
    }

private:
    TQTXst& w_;
};

class TQTXst::ClockPort final : public qtx::ClockUi {
public:
    explicit ClockPort(TQTXst& w) : w_(w) {}
    void disableTimer() override { w_.MainTimer->stop(); }
    void setTimerInterval(int ms) override { w_.MainTimer->setInterval(ms); }
    void enableTimer() override { w_.MainTimer->start(); }
    void setClockText(const std::string& text) override
    {
        w_.ClockPanel->setText(QString::fromStdString(text));
    }
    void letEventsRun() override { w_.session_.letEventsRun(); }

private:
    TQTXst& w_;
};

class TQTXst::PermanentReaderPort final : public qtx::PermanentReaderUi {
public:
    explicit PermanentReaderPort(TQTXst& w) : w_(w) {}
    void setPermanentReaderCaption(std::string_view caption) override
    {
        w_.PermanentReader->setText(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        w_.PermanentReader->setAccessibleName(w_.PermanentReader->text());
    }
    void startPermReaderTimer() override { w_.PermReader->start(qtx::PermanentReader::IntervalMs); }
    void stopPermReaderTimer() override { w_.PermReader->stop(); }
    std::string clockText() const override { return w_.ClockPanel->text().toStdString(); }
    bool qtxecFormatSelected() const override { return w_.QTXecFormat->isChecked(); }
    std::string readerFileName() const override { return w_.ReaderFileName->text().toStdString(); }
    void showCardMarker(qtx::CardMarker marker) override
    {
        QPalette palette = w_.Reader01->palette();
        palette.setColor(QPalette::Base, marker == qtx::CardMarker::White ? QColor(Qt::white)
                                         : marker == qtx::CardMarker::Yellow
                                             ? QColor(Qt::yellow)
                                             : QPalette().color(QPalette::Base));
        w_.Reader01->setPalette(palette);
    }

private:
    TQTXst& w_;
};
