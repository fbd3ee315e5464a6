#pragma once

#include "app_services.h"

#include "reader/reader_session.h"
#include "service/permanent_reader.h"
#include "service/result_file.h"
#include "units/unit_setup.h"

#include <QWidget>

#include <QMessageBox>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class ReaderStatusLine;
class ReaderStatusWatch;
class TForm1;
class TSetUnitMonitor;

// The main window: card operations on the left, unit programming in the middle,
// the clock and the permanent reader on the right. Every handler is a few lines
// that hand the work to an operation of the card service or unit programming.
class TQTXst : public QWidget {
    Q_OBJECT
public:
    TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const AppServices& services,
           QWidget* parent = nullptr);
    ~TQTXst() override;

    qtx::ReaderSession& session() { return session_; }
    ReaderStatusWatch& readerStatusWatch() { return *readerStatusWatch_; }
    const qtx::PermanentReader& permanentReader() const { return *permanentReader_; }

    // The operator's answer to a message box of this window: the question about
    // pending result lines on close (Save writes them first, Discard drops them,
    // Cancel keeps the window open) and the warning that they could not be written.
    // Tests answer instead of the operator; by default the box is shown.
    using OperatorAnswer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
    void setOperatorAnswer(OperatorAnswer answer) { operatorAnswer_ = std::move(answer); }

    // The system asks the program to end (a signal): after the reader operation in
    // progress, the pending lines get a last chance, then the program ends without
    // asking; lines no file takes stay in the journal for the next start.
    void endAtSystemRequest();
    // One last attempt to write the pending lines to the result file; what still
    // cannot be written goes into a recovery file. For the end of the program and
    // of the desktop session.
    void rescuePendingLines();

    // The handler of the four unit buttons, each with its own unit.
    void SetAsControlClick(qtx::UnitButton unit);

public Q_SLOTS:
    void FormatCardClick();
    void CheckControlsClick();
    void SimpleReadClick();
    void SimpleWriteClick();
    void BatCheckClick();
    void ActiveOnClick();
    void ActiveOffClick();
    void MainTimerTimer();
    void PermanentReaderClick();
    void OpenReaderOutClick();
    void PermReaderTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls each operation works on, as the operation sees them.
    class FormatCardPort;
    class UnitSetupPort;
    class ClockPort;
    class PermanentReaderPort;

    // False when the operator chose to keep the window open.
    bool settlePendingLines();
    QMessageBox::StandardButton askAboutPendingLines(std::size_t count, const QString& file);
    void warnLinesNotWritten(const QString& file);
    std::vector<std::string> recoveryPlaces() const;
    QString folderMeantBy(const QString& chosen) const;
    QMessageBox::StandardButton answerOf(QMessageBox& box);

    void buildCardBox();
    void buildUnitBox();
    void buildReaderBox();
    QToolButton* unitButton(qtx::UnitButton unit) const;
    // Runs a reader operation now; a click that comes while another one runs or
    // waits is dropped, as if its button were disabled for that moment.
    void runReaderOperation(std::function<void()> operation);
    // The hidden register fields follow the session after every operation.
    void showCellRegisters();
    void takeCellRegisters();

    TSetUnitMonitor& monitor_;
    TForm1& punchList_;
    const qtx::Clock& clock_;
    qtx::ReaderSession session_;

    QGroupBox* SpecCardGB;
    QGroupBox* SetUnitGB;
    QGroupBox* CheckUnitsGB;

    QToolButton* SpeedButton1;
    QLabel* Label15;
    QLineEdit* FCnum;
    QCheckBox* FCinc;
    QToolButton* CheckControls;
    QWidget* SRPanel;
    QLineEdit* CellToRead;
    QLineEdit* ValueRead;
    QPushButton* SimpleRead;
    QWidget* SWpanel;
    QLineEdit* CellToWrite;
    QLineEdit* ValueToWrite;
    QPushButton* SimpleWrite;
    ReaderStatusLine* ReaderStatus;

    QToolButton* SetAsControl;
    QLineEdit* CNumber;
    QCheckBox* IncrementCB;
    QToolButton* SetAsClearing;
    QToolButton* SetAsStart;
    QToolButton* SetAsFinish;
    QToolButton* BatCheck;
    QToolButton* ActiveOn;
    QToolButton* ActiveOff;
    // Each unit button with the unit it sets up.
    std::array<std::pair<qtx::UnitButton, QToolButton*>, 4> unitButtons_{};

    QLabel* ClockPanel;
    QToolButton* PermanentReader;
    QLineEdit* ReaderFileName;
    QToolButton* OpenReaderOut;
    QRadioButton* SIreaderFormat;
    QRadioButton* QTXecFormat;
    QListWidget* Reader01;

    QTimer* PermReader;
    QTimer* MainTimer;
    QFileDialog* OpenCSV;

    std::unique_ptr<FormatCardPort> formatCardPort_;
    std::unique_ptr<UnitSetupPort> unitSetupPort_;
    std::unique_ptr<ClockPort> clockPort_;
    std::unique_ptr<PermanentReaderPort> permanentReaderPort_;
    // Declared after the session it listens to, so that it goes first.
    std::unique_ptr<ReaderStatusWatch> readerStatusWatch_;

    qtx::ResultFileWriter resultFile_;
    std::unique_ptr<qtx::PermanentReader> permanentReader_;
    OperatorAnswer operatorAnswer_;
    std::string dataFolder_;
    // The system asked the program to end: nobody is there to answer a question.
    bool endingAtSystemRequest_ = false;
};

extern TQTXst* QTXst;
