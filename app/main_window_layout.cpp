// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "main_window_layout.h"

#include "app_resources.h"
#include "digit_validators.h"
#include "reader_status_line.h"
#include "system/native_dialogs.h"
#include "system/shared_qt_settings.h"
#include "widget_builders.h"

#include "service/card_format.h"
#include "service/permanent_reader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qtx {

namespace {

constexpr int SideBoxWidth = 230;
constexpr int BoxMargin = 5;
// Leaves the unit group its design width of 280 in the 766-pixel window.
constexpr int BoxGap = 8;

// One builder a part of the window, in the order the parts are made: the order
// of making is the order of the focus chain.
class MainWindowLayout {
    Q_DECLARE_TR_FUNCTIONS(MainWindowLayout)
public:
    static void setUpWindow(QWidget& window);
    static void buildBoxes(MainWindowControls& c, QWidget& window);
    static void buildCardBox(MainWindowControls& c);
    static void buildUnitBox(MainWindowControls& c);
    static void buildReaderBox(MainWindowControls& c);
    static void buildTimers(MainWindowControls& c, QWidget& window);
    static void buildResultFileDialog(MainWindowControls& c, QWidget& window);
};

void MainWindowLayout::setUpWindow(QWidget& window)
{
    LoadAppResources();
    window.setObjectName("QTXst");
    // The program's name, in every language.
    window.setWindowTitle(QStringLiteral("QTX basic"));
    window.setWindowIcon(QIcon(":/icons/icons/qtx-basic.svg"));
    window.resize(766, 203);
}

void MainWindowLayout::buildBoxes(MainWindowControls& c, QWidget& window)
{
    c.SpecCardGB = WhiteBox("SpecCardGB", &window);
    c.SetUnitGB = WhiteBox("SetUnitGB", &window);
    c.CheckUnitsGB = WhiteBox("CheckUnitsGB", &window);
    c.SpecCardGB->setFixedWidth(SideBoxWidth);
    c.CheckUnitsGB->setFixedWidth(SideBoxWidth);

    auto* boxes = new QHBoxLayout(&window);
    boxes->setContentsMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin);
    boxes->setSpacing(BoxGap);
    boxes->addWidget(c.SpecCardGB);
    boxes->addWidget(c.SetUnitGB, 1);
    boxes->addWidget(c.CheckUnitsGB);
}

void MainWindowLayout::buildCardBox(MainWindowControls& c)
{
    c.SpeedButton1 = FlatButton("SpeedButton1", tr("Format Card"), "format", c.SpecCardGB);
    c.Label15 = new QLabel(tr("Number"));
    c.Label15->setObjectName("Label15");
    c.FCnum = new QLineEdit("0");
    c.FCnum->setObjectName("FCnum");
    c.FCnum->setAccessibleName(tr("Number"));
    c.FCnum->setValidator(new DigitsValidator(HighestCardNumber, c.FCnum));
    c.Label15->setBuddy(c.FCnum);
    c.FCinc = new QCheckBox(tr("Increment"));
    c.FCinc->setObjectName("FCinc");
    QWidget* panel10 = RowPanel("Panel10", {c.Label15, c.FCnum, c.FCinc}, c.SpecCardGB);
    c.CheckControls = FlatButton("CheckControls", tr("Read Card"), "read", c.SpecCardGB);

    c.CellToRead = RegisterField("CellToRead", nullptr);
    c.ValueRead = RegisterField("ValueRead", nullptr);
    c.SimpleRead = new QPushButton(tr("Read"));
    c.SimpleRead->setObjectName("SimpleRead");
    c.SRPanel = RowPanel("SRPanel", {c.CellToRead, c.ValueRead, c.SimpleRead}, c.SpecCardGB);
    c.CellToWrite = RegisterField("CellToWrite", nullptr);
    c.ValueToWrite = RegisterField("ValueToWrite", nullptr);
    c.SimpleWrite = new QPushButton(tr("Write"));
    c.SimpleWrite->setObjectName("SimpleWrite");
    c.SWpanel = RowPanel("SWpanel", {c.CellToWrite, c.ValueToWrite, c.SimpleWrite}, c.SpecCardGB);
    // The cell registers are the operations' working fields, never the operator's.
    c.SRPanel->hide();
    c.SWpanel->hide();

    auto* column = new QVBoxLayout(c.SpecCardGB);
    column->addWidget(c.SpeedButton1);
    column->addWidget(panel10);
    column->addWidget(c.CheckControls);
    column->addWidget(c.SRPanel);
    column->addWidget(c.SWpanel);
    column->addStretch();
    // In the free space at the bottom, so that no other control moves.
    c.ReaderStatus = new ReaderStatusLine(c.SpecCardGB);
    column->addWidget(c.ReaderStatus);
}

void MainWindowLayout::buildUnitBox(MainWindowControls& c)
{
    c.SetAsControl = FlatButton("SetAsControl", tr("Control"), "control", c.SetUnitGB);
    c.CNumber = new QLineEdit("31");
    c.CNumber->setObjectName("CNumber");
    c.CNumber->setAccessibleName(tr("Control number"));
    c.CNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont digits("Arial Narrow");
    digits.setBold(true);
    digits.setPixelSize(28);
    c.CNumber->setFont(digits);
    c.CNumber->setMaximumWidth(70);
    // A control number is the code byte of a punch: 0 to 255.
    c.CNumber->setValidator(new DigitsValidator(255, c.CNumber));
    c.IncrementCB = new QCheckBox(tr("Increment"));
    c.IncrementCB->setObjectName("IncrementCB");
    c.IncrementCB->setChecked(true);
    QWidget* cnPanel = RowPanel("CNpanel", {c.SetAsControl, c.CNumber, c.IncrementCB}, c.SetUnitGB);

    c.SetAsClearing = FlatButton("SetAsClearing", tr("Clear"), "clear", c.SetUnitGB);
    c.SetAsStart = FlatButton("SetAsStart", tr("Start"), "start", c.SetUnitGB);
    c.SetAsFinish = FlatButton("SetAsFinish", tr("Finish"), "finish", c.SetUnitGB);
    QWidget* panel1 = RowPanel("Panel1", {c.SetAsClearing, c.SetAsStart, c.SetAsFinish}, c.SetUnitGB);
    c.unitButtons = {{{UnitButton::Control, c.SetAsControl},
                      {UnitButton::Clear, c.SetAsClearing},
                      {UnitButton::Start, c.SetAsStart},
                      {UnitButton::Finish, c.SetAsFinish}}};

    c.BatCheck = FlatButton("BatCheck", tr("BatChk"), "battery", c.SetUnitGB);
    c.ActiveOn = FlatButton("ActiveOn", tr("On"), "on", c.SetUnitGB);
    c.ActiveOff = FlatButton("ActiveOff", tr("Off"), "off", c.SetUnitGB);
    QWidget* panel2 = RowPanel("Panel2", {c.BatCheck, c.ActiveOn, c.ActiveOff}, c.SetUnitGB);

    auto* column = new QVBoxLayout(c.SetUnitGB);
    column->addWidget(cnPanel);
    column->addWidget(panel1);
    column->addWidget(panel2);
    column->addStretch();
}

void MainWindowLayout::buildReaderBox(MainWindowControls& c)
{
    c.ClockPanel = new QLabel("00:00:00", c.CheckUnitsGB);
    c.ClockPanel->setObjectName("ClockPanel");
    c.ClockPanel->setAlignment(Qt::AlignCenter);
    c.ClockPanel->setFixedHeight(43);
    QFont clockFont("Tahoma");
    clockFont.setPixelSize(31);
    c.ClockPanel->setFont(clockFont);
    c.ClockPanel->setStyleSheet("background: white;");

    // Starting the reader, not the start unit: its caption is the permanent reader's.
    c.PermanentReader =
        FlatButton("PermanentReader", QCoreApplication::translate("PermanentReaderPort", "Start"),
                   "start-reader", c.CheckUnitsGB);
    c.ReaderFileName = new QLineEdit;
    c.ReaderFileName->setObjectName("ReaderFileName");
    c.ReaderFileName->setAccessibleName(tr("Result file"));
    c.ReaderFileName->setEnabled(false);
    c.OpenReaderOut = new QToolButton;
    c.OpenReaderOut->setObjectName("OpenReaderOut");
    c.OpenReaderOut->setAutoRaise(true);
    c.OpenReaderOut->setIcon(QIcon(":/icons/icons/open.svg"));
    c.OpenReaderOut->setIconSize(QSize(20, 20));
    c.OpenReaderOut->setAccessibleName(tr("Choose result file"));
    c.OpenReaderOut->setToolTip(tr("Choose result file"));
    QWidget* panel13 = RowPanel("Panel13", {c.ReaderFileName, c.OpenReaderOut}, c.CheckUnitsGB);

    c.SIreaderFormat = new QRadioButton(tr("SI reader format"), c.CheckUnitsGB);
    c.SIreaderFormat->setObjectName("SIreaderFormat");
    c.QTXecFormat = new QRadioButton(tr("QTX event centre format "), c.CheckUnitsGB);
    c.QTXecFormat->setObjectName("QTXecFormat");
    c.QTXecFormat->setChecked(true);
    c.Reader01 = new QListWidget(c.CheckUnitsGB);
    c.Reader01->setObjectName("Reader01");
    c.Reader01->hide();

    auto* column = new QVBoxLayout(c.CheckUnitsGB);
    column->addWidget(c.ClockPanel);
    column->addWidget(c.PermanentReader);
    column->addWidget(panel13);
    column->addWidget(c.SIreaderFormat);
    column->addWidget(c.QTXecFormat);
    column->addWidget(c.Reader01);
    column->addStretch();
}

void MainWindowLayout::buildTimers(MainWindowControls& c, QWidget& window)
{
    c.PermReader = new QTimer(&window);
    c.PermReader->setObjectName("PermReader");
    c.PermReader->setInterval(PermanentReader::IntervalMs);
    // Each tick arms the next one when it ends, so ticks never overlap.
    c.PermReader->setSingleShot(true);
    c.MainTimer = new QTimer(&window);
    c.MainTimer->setObjectName("MainTimer");
    c.MainTimer->setInterval(1000);
    // A coarse timer may fire a little early, before the change of second, and the
    // clock would then lag a second behind.
    c.MainTimer->setTimerType(Qt::PreciseTimer);
}

void MainWindowLayout::buildResultFileDialog(MainWindowControls& c, QWidget& window)
{
    // Qt's dialog reads the settings all Qt programs share as it is made and as it
    // makes its own widgets; on Windows reading them creates their registry key.
    const SharedQtSettingsGuard sharedSettings;
    c.OpenCSV = new QFileDialog(&window);
    c.OpenCSV->setObjectName("OpenCSV");
    c.OpenCSV->setNameFilter(tr("CSV files (*.csv)"));
    c.OpenCSV->setDefaultSuffix("csv");
    // The chosen file need not exist: it is created at the first write. Only a save
    // dialog takes a new name everywhere; the file is appended to, never
    // overwritten, so the dialog must not ask about overwriting it.
    c.OpenCSV->setAcceptMode(QFileDialog::AcceptSave);
    c.OpenCSV->setFileMode(QFileDialog::AnyFile);
    c.OpenCSV->setOption(QFileDialog::DontConfirmOverwrite);
    c.OpenCSV->setOption(QFileDialog::DontUseNativeDialog, !NativeSaveDialogCanSkipOverwriteQuestion());
}

} // namespace

MainWindowControls BuildMainWindowLayout(QWidget& window)
{
    MainWindowControls c;
    MainWindowLayout::setUpWindow(window);
    MainWindowLayout::buildBoxes(c, window);
    MainWindowLayout::buildCardBox(c);
    MainWindowLayout::buildUnitBox(c);
    MainWindowLayout::buildReaderBox(c);
    MainWindowLayout::buildTimers(c, window);
    MainWindowLayout::buildResultFileDialog(c, window);
    return c;
}

} // namespace qtx
