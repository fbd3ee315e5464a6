#include "STFform.h"
#include "app_resources.h"

#include "CountDown.h"
#include "Unit1.h"
#include "digit_validators.h"
#include "main_window_ports.h"
#include "native_dialogs.h"
#include "reader_status_line.h"
#include "reader_status_watch.h"
#include "widget_builders.h"

#include "card/cell_access.h"
#include "service/card_readout.h"
#include "units/unit_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TQTXst* QTXst = nullptr;

namespace {

constexpr int SideBoxWidth = 230;
constexpr int BoxMargin = 5;
// Leaves the unit group its design width of 280 in the 766-pixel window.
constexpr int BoxGap = 8;

} // namespace

TQTXst::TQTXst(TSetUnitMonitor& monitor, TForm1& punchList, const AppServices& services, QWidget* parent)
    : QWidget(parent), monitor_(monitor), punchList_(punchList), clock_(services.clock),
      session_(services.letEventsRun), resultFile_(services.files, services.codePage),
      dataFolder_(services.dataFolder)
{
    LoadAppResources();
    setObjectName("QTXst");
    setWindowTitle("QTX basic");
    setWindowIcon(QIcon(":/icons/icons/qtx-basic.svg"));
    resize(766, 203);

    SpecCardGB = WhiteBox("SpecCardGB", this);
    SetUnitGB = WhiteBox("SetUnitGB", this);
    CheckUnitsGB = WhiteBox("CheckUnitsGB", this);
    SpecCardGB->setFixedWidth(SideBoxWidth);
    CheckUnitsGB->setFixedWidth(SideBoxWidth);

    auto* boxes = new QHBoxLayout(this);
    boxes->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    boxes->setSpacing(BoxGap);
    boxes->addWidget(SpecCardGB);
    boxes->addWidget(SetUnitGB, 1);
    boxes->addWidget(CheckUnitsGB);

    buildCardBox();
    buildUnitBox();
    buildReaderBox();

    formatCardPort_ = std::make_unique<FormatCardPort>(*this);
    unitSetupPort_ = std::make_unique<UnitSetupPort>(*this);
    clockPort_ = std::make_unique<ClockPort>(*this);
    permanentReaderPort_ = std::make_unique<PermanentReaderPort>(*this);
    permanentReader_ = std::make_unique<qtx::PermanentReader>(session_, *permanentReaderPort_, services.dates,
                                                              resultFile_, services.journal);
    readerStatusWatch_ = std::make_unique<ReaderStatusWatch>(session_, *ReaderStatus);

    punchList_.setOwnerWindow(this);
    monitor_.setOwnerWindow(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TQTXst::FormatCardClick);
    connect(CheckControls, &QToolButton::clicked, this, &TQTXst::CheckControlsClick);
    connect(SimpleRead, &QPushButton::clicked, this, &TQTXst::SimpleReadClick);
    connect(SimpleWrite, &QPushButton::clicked, this, &TQTXst::SimpleWriteClick);
    for (const auto& [unit, button] : unitButtons_)
        connect(button, &QToolButton::clicked, this, [this, unit = unit] { SetAsControlClick(unit); });
    connect(BatCheck, &QToolButton::clicked, this, &TQTXst::BatCheckClick);
    connect(ActiveOn, &QToolButton::clicked, this, &TQTXst::ActiveOnClick);
    connect(ActiveOff, &QToolButton::clicked, this, &TQTXst::ActiveOffClick);
    connect(MainTimer, &QTimer::timeout, this, &TQTXst::MainTimerTimer);
    connect(PermanentReader, &QToolButton::clicked, this, &TQTXst::PermanentReaderClick);
    connect(OpenReaderOut, &QToolButton::clicked, this, &TQTXst::OpenReaderOutClick);
    connect(PermReader, &QTimer::timeout, this, &TQTXst::PermReaderTimer);
    // The first tick comes as soon as the event loop runs: the clock text is the
    // time base of every setup card, and "00:00:00" would program a unit wrongly.
    MainTimer->start(0);
}

TQTXst::~TQTXst() = default;

// Closing the main window ends the program, also while another window shows, but
// never in the middle of a reader operation and never losing result lines unasked.
void TQTXst::closeEvent(QCloseEvent* event)
{
    if (session_.operationRunning()) {
        event->ignore();
        session_.runOrQueue(
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
        return;
    }
    if (!endingAtSystemRequest_ && !settlePendingLines()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool TQTXst::settlePendingLines()
{
    const std::size_t count = permanentReader_->pendingLineCount();
    if (count == 0)
        return true;
    // The count in the question stays true only while no card is read meanwhile.
    permanentReader_->pause();
    const QMessageBox::StandardButton answer = askAboutPendingLines(count, ReaderFileName->text());
    permanentReader_->resume();
    if (answer == QMessageBox::Discard) {
        permanentReader_->discardPendingLines();
        return true;
    }
    if (answer != QMessageBox::Save)
        return false;
    if (ReaderFileName->text().isEmpty())
        OpenReaderOutClick();
    bool written = false;
    session_.runIfIdle([&] { written = permanentReader_->writePendingLinesNow(); });
    if (!written)
        warnLinesNotWritten(ReaderFileName->text());
    return written;
}

QMessageBox::StandardButton TQTXst::askAboutPendingLines(std::size_t count, const QString& file)
{
    const QString where =
        file.isEmpty() ? tr("No result file is chosen yet.") : tr("Result file: %1").arg(file);
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("%n line(s) of the permanent reader are not yet in the result file.", nullptr,
                       static_cast<int>(count)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(where + u'\n' +
                           tr("Write them now, close without them, or keep the program open?"));
    box.button(QMessageBox::Save)->setText(tr("Write now"));
    box.button(QMessageBox::Discard)->setText(tr("Close without them"));
    box.setDefaultButton(QMessageBox::Save);
    return answerOf(box);
}

void TQTXst::warnLinesNotWritten(const QString& file)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("The lines could not be written to %1. The window stays open so that "
                       "you can choose another result file.")
                        .arg(file.isEmpty() ? tr("the result file") : file),
                    QMessageBox::Ok, this);
    answerOf(box);
}

QMessageBox::StandardButton TQTXst::answerOf(QMessageBox& box)
{
    if (operatorAnswer_)
        return operatorAnswer_(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TQTXst::buildCardBox()
{
    SpeedButton1 = FlatButton("SpeedButton1", "Format Card", "format", SpecCardGB);
    Label15 = new QLabel("Number");
    Label15->setObjectName("Label15");
    FCnum = new QLineEdit("0");
    FCnum->setObjectName("FCnum");
    FCnum->setAccessibleName("Number");
    FCnum->setValidator(new DigitsValidator(qtx::HighestCardNumber, FCnum));
    Label15->setBuddy(FCnum);
    FCinc = new QCheckBox("Increment");
    FCinc->setObjectName("FCinc");
    QWidget* panel10 = RowPanel("Panel10", {Label15, FCnum, FCinc}, SpecCardGB);
    CheckControls = FlatButton("CheckControls", "Read Card", "read", SpecCardGB);

    CellToRead = RegisterField("CellToRead", nullptr);
    ValueRead = RegisterField("ValueRead", nullptr);
    SimpleRead = new QPushButton("Read");
    SimpleRead->setObjectName("SimpleRead");
    SRPanel = RowPanel("SRPanel", {CellToRead, ValueRead, SimpleRead}, SpecCardGB);
    CellToWrite = RegisterField("CellToWrite", nullptr);
    ValueToWrite = RegisterField("ValueToWrite", nullptr);
    SimpleWrite = new QPushButton("Write");
    SimpleWrite->setObjectName("SimpleWrite");
    SWpanel = RowPanel("SWpanel", {CellToWrite, ValueToWrite, SimpleWrite}, SpecCardGB);
    // The cell registers are the operations' working fields, never the operator's.
    SRPanel->hide();
    SWpanel->hide();

    auto* column = new QVBoxLayout(SpecCardGB);
    column->addWidget(SpeedButton1);
    column->addWidget(panel10);
    column->addWidget(CheckControls);
    column->addWidget(SRPanel);
    column->addWidget(SWpanel);
    column->addStretch();
    // In the free space at the bottom, so that no other control moves.
    ReaderStatus = new ReaderStatusLine(SpecCardGB);
    column->addWidget(ReaderStatus);
}

void TQTXst::buildUnitBox()
{
    SetAsControl = FlatButton("SetAsControl", "Control", "control", SetUnitGB);
    CNumber = new QLineEdit("31");
    CNumber->setObjectName("CNumber");
    CNumber->setAccessibleName("Control number");
    CNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont digits("Arial Narrow");
    digits.setBold(true);
    digits.setPixelSize(28);
    CNumber->setFont(digits);
    CNumber->setMaximumWidth(70);
    // A control number is the code byte of a punch: 0 to 255.
    CNumber->setValidator(new DigitsValidator(255, CNumber));
    IncrementCB = new QCheckBox("Increment");
    IncrementCB->setObjectName("IncrementCB");
    IncrementCB->setChecked(true);
    QWidget* cnPanel = RowPanel("CNpanel", {SetAsControl, CNumber, IncrementCB}, SetUnitGB);

    SetAsClearing = FlatButton("SetAsClearing", "Clear", "clear", SetUnitGB);
    SetAsStart = FlatButton("SetAsStart", "Start", "start", SetUnitGB);
    SetAsFinish = FlatButton("SetAsFinish", "Finish", "finish", SetUnitGB);
    QWidget* panel1 = RowPanel("Panel1", {SetAsClearing, SetAsStart, SetAsFinish}, SetUnitGB);
    unitButtons_ = {{{qtx::UnitButton::Control, SetAsControl},
                     {qtx::UnitButton::Clear, SetAsClearing},
                     {qtx::UnitButton::Start, SetAsStart},
                     {qtx::UnitButton::Finish, SetAsFinish}}};

    BatCheck = FlatButton("BatCheck", "BatChk", "battery", SetUnitGB);
    ActiveOn = FlatButton("ActiveOn", "On", "on", SetUnitGB);
    ActiveOff = FlatButton("ActiveOff", "Off", "off", SetUnitGB);
    QWidget* panel2 = RowPanel("Panel2", {BatCheck, ActiveOn, ActiveOff}, SetUnitGB);

    auto* column = new QVBoxLayout(SetUnitGB);
    column->addWidget(cnPanel);
    column->addWidget(panel1);
    column->addWidget(panel2);
    column->addStretch();
}

void TQTXst::buildReaderBox()
{
    ClockPanel = new QLabel("00:00:00", CheckUnitsGB);
    ClockPanel->setObjectName("ClockPanel");
    ClockPanel->setAlignment(Qt::AlignCenter);
    ClockPanel->setFixedHeight(43);
    QFont clockFont("Tahoma");
    clockFont.setPixelSize(31);
    ClockPanel->setFont(clockFont);
    ClockPanel->setStyleSheet("background: white;");

    PermanentReader = FlatButton("PermanentReader", "Start", "start-reader", CheckUnitsGB);
    ReaderFileName = new QLineEdit;
    ReaderFileName->setObjectName("ReaderFileName");
    ReaderFileName->setAccessibleName("Result file");
    ReaderFileName->setEnabled(false);
    OpenReaderOut = new QToolButton;
    OpenReaderOut->setObjectName("OpenReaderOut");
    OpenReaderOut->setAutoRaise(true);
    OpenReaderOut->setIcon(QIcon(":/icons/icons/open.svg"));
    OpenReaderOut->setIconSize(QSize(20, 20));
    OpenReaderOut->setAccessibleName("Choose result file");
    OpenReaderOut->setToolTip("Choose result file");
    QWidget* panel13 = RowPanel("Panel13", {ReaderFileName, OpenReaderOut}, CheckUnitsGB);

    SIreaderFormat = new QRadioButton("SI reader format", CheckUnitsGB);
    SIreaderFormat->setObjectName("SIreaderFormat");
    QTXecFormat = new QRadioButton("QTX event centre format ", CheckUnitsGB);
    QTXecFormat->setObjectName("QTXecFormat");
    QTXecFormat->setChecked(true);
    Reader01 = new QListWidget(CheckUnitsGB);
    Reader01->setObjectName("Reader01");
    Reader01->hide();

    auto* column = new QVBoxLayout(CheckUnitsGB);
    column->addWidget(ClockPanel);
    column->addWidget(PermanentReader);
    column->addWidget(panel13);
    column->addWidget(SIreaderFormat);
    column->addWidget(QTXecFormat);
    column->addWidget(Reader01);
    column->addStretch();

    PermReader = new QTimer(this);
    PermReader->setObjectName("PermReader");
    PermReader->setInterval(qtx::PermanentReader::IntervalMs);
    // Each tick arms the next one when it ends, so ticks never overlap.
    PermReader->setSingleShot(true);
    MainTimer = new QTimer(this);
    MainTimer->setObjectName("MainTimer");
    MainTimer->setInterval(1000);
    // A coarse timer may fire a little early, before the change of second, and the
    // clock would then lag a second behind.
    MainTimer->setTimerType(Qt::PreciseTimer);

    OpenCSV = new QFileDialog(this);
    OpenCSV->setObjectName("OpenCSV");
    OpenCSV->setNameFilter("CSV files (*.csv)");
    OpenCSV->setDefaultSuffix("csv");
    // The chosen file need not exist: it is created at the first write. Only a save
    // dialog takes a new name everywhere; the file is appended to, never
    // overwritten, so the dialog must not ask about overwriting it.
    OpenCSV->setAcceptMode(QFileDialog::AcceptSave);
    OpenCSV->setFileMode(QFileDialog::AnyFile);
    OpenCSV->setOption(QFileDialog::DontConfirmOverwrite);
    OpenCSV->setOption(QFileDialog::DontUseNativeDialog, !NativeSaveDialogCanSkipOverwriteQuestion());
}

void TQTXst::runReaderOperation(std::function<void()> operation)
{
    session_.runIfIdle([this, operation = std::move(operation)] {
        operation();
        showCellRegisters();
    });
}

void TQTXst::showCellRegisters()
{
    CellToRead->setText(QString::fromStdString(session_.CellToRead));
    ValueRead->setText(QString::fromStdString(session_.ValueRead));
    CellToWrite->setText(QString::fromStdString(session_.CellToWrite));
    ValueToWrite->setText(QString::fromStdString(session_.ValueToWrite));
}

void TQTXst::takeCellRegisters()
{
    session_.CellToRead = CellToRead->text().toStdString();
    session_.CellToWrite = CellToWrite->text().toStdString();
    session_.ValueToWrite = ValueToWrite->text().toStdString();
}

void TQTXst::SimpleReadClick()
{
    runReaderOperation([this] {
        takeCellRegisters();
        qtx::ReadCell(session_, qtx::Sender::SimpleReadButton);
    });
}

void TQTXst::SimpleWriteClick()
{
    runReaderOperation([this] {
        takeCellRegisters();
        qtx::WriteCell(session_, qtx::Sender::SimpleWriteButton);
    });
}

void TQTXst::FormatCardClick()
{
    runReaderOperation([this] { qtx::FormatCard(session_, *formatCardPort_, clock_); });
}

void TQTXst::CheckControlsClick()
{
    runReaderOperation([this] { qtx::ReadCard(session_, punchList_); });
}

QToolButton* TQTXst::unitButton(qtx::UnitButton unit) const
{
    for (const auto& [buttonUnit, button] : unitButtons_)
        if (buttonUnit == unit)
            return button;
    return nullptr;
}

void TQTXst::SetAsControlClick(qtx::UnitButton unit)
{
    runReaderOperation([this, unit] { qtx::SetUpUnit(session_, *unitSetupPort_, monitor_, unit); });
}

void TQTXst::BatCheckClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::BatteryCheck); });
}

void TQTXst::ActiveOnClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::On); });
}

void TQTXst::ActiveOffClick()
{
    runReaderOperation([this] { qtx::SendUnitCommand(session_, qtx::UnitCommand::Off); });
}

// Not a reader operation itself: the clock keeps ticking while one runs. Its zero
// signal waits for a running operation to end.
void TQTXst::MainTimerTimer()
{
    qtx::TickClock(session_, *clockPort_, monitor_, clock_);
}

void TQTXst::PermanentReaderClick()
{
    permanentReader_->startOrStop();
}

// A confirmed file replaces the result file; a cancelled dialog changes nothing.
void TQTXst::OpenReaderOutClick()
{
    while (OpenCSV->exec() == QDialog::Accepted && !OpenCSV->selectedFiles().isEmpty()) {
        const QString chosen = OpenCSV->selectedFiles().constFirst();
        const QString folder = folderMeantBy(chosen);
        if (folder.isEmpty()) {
            ReaderFileName->setText(QDir::toNativeSeparators(chosen));
            permanentReader_->resultFileChosen();
            return;
        }
        OpenCSV->setDirectory(folder); // and ask again, in that folder
    }
}

// A folder's name typed into the dialog comes back as a file named after the
// folder, with the default suffix added; the operator meant to open the folder.
QString TQTXst::folderMeantBy(const QString& chosen) const
{
    const QFileInfo file(chosen);
    if (file.isDir())
        return chosen;
    const QString suffix = u'.' + OpenCSV->defaultSuffix();
    if (file.exists() || !chosen.endsWith(suffix))
        return {};
    const QString withoutSuffix = chosen.chopped(suffix.size());
    return QFileInfo(withoutSuffix).isDir() ? withoutSuffix : QString();
}

void TQTXst::endAtSystemRequest()
{
    // A reader operation in progress ends first, so that its card's lines are made.
    session_.runOrQueue([this] {
        rescuePendingLines();
        endingAtSystemRequest_ = true;
        QCoreApplication::quit();
    });
}

void TQTXst::rescuePendingLines()
{
    if (permanentReader_->pendingLineCount() == 0)
        return;
    permanentReader_->rescuePendingLines(recoveryPlaces());
}

// Beside the result file, and in the data folder for when that folder cannot be
// written or no result file was chosen.
std::vector<std::string> TQTXst::recoveryPlaces() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!dataFolder_.empty())
        QDir().mkpath(QString::fromStdString(dataFolder_));
    return qtx::RecoveryPlaces(ReaderFileName->text().toStdString(), dataFolder_, stamp.toStdString());
}

// Skips itself while another reader operation runs.
void TQTXst::PermReaderTimer()
{
    permanentReader_->tick();
    showCellRegisters();
}
