// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "command_line.h"
#include "exit_codes.h"
#include "permanent_claim.h"

#include "desk_test.h"
#include "row_name.h"
#include "settable_clock.h"

#include "card/card_memory.h"
#include "card/time_text.h"
#include "service/journal.h"
#include "system/file_access.h"
#include "text/hex_text.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the qtx-basic-cli command line against a simulated desk and checks three things together:
// the exit code, the text on the two streams and the traffic the reader saw. The fixture's run()
// puts the program name before a test's arguments, empties both texts and hands its services,
// connection and gate to RunCommandLine through a new CommandContext. The tables feed rows of
// arguments to a few parameterized tests, while single tests follow several commands in a row on
// one desk. Tests about a held reader lock build their own connection and gate, because a gate
// gets its lock when it is constructed. The last test needs no desk: it passes invented times to
// the refusal reminder.
struct FixedDate : qtx::DateSource {
    std::string today() const override { return "13.12.2025"; }
};

// Another program that holds the reader lock throughout.
struct LockHeldElsewhere : qtx::ReaderLock {
    bool tryLock() override { return false; }
    // An operation that never got the lock must not release it either, so an unlock here fails the
    // test that caused it.
    void unlock() override { ADD_FAILURE() << "unlocked a lock not held"; }
};

// qtx-basic-cli's command line on the simulated desk, its output caught.
class CommandLineTest : public DeskTest {
protected:
    // The permanent reader's lock of the test's own, never the machine's.
    CommandLineTest() { qputenv("QTX_READER_LOCK", QFile::encodeName(locks.filePath("reader.lock"))); }
    // The variable belongs to the whole process, so it is taken back before the temporary folder
    // it points into is deleted.
    ~CommandLineTest() override { qunsetenv("QTX_READER_LOCK"); }

    // Runs one command as the program would and returns its exit code; out and err then hold the
    // text of this run alone. The desk, connection, gate and services are shared by all runs of a
    // test, so signals and log entries add up from one run to the next.
    int run(std::vector<QString> arguments)
    {
        // The list starts with the program's name, as a real command line does, so the command
        // itself is the second entry.
        QStringList list{QStringLiteral("qtx-basic-cli")};
        for (const QString& argument : arguments)
            list << argument;
        // A text stream on a string appends to it. Without the clearing, a second run in the same
        // test would still show the first one's lines and the line counts would be wrong.
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // A new context for each run. A test that has to set something on the context itself, such
        // as endRequested, cannot go through run() and builds its own.
        qtx::cli::CommandContext context{services, connection, gate, outStream, errStream};
        const int code = qtx::cli::RunCommandLine(list, context);
        outStream.flush();
        errStream.flush();
        return code;
    }

    // The folder is made before the constructor's body asks it for a path, and it is removed with
    // its contents when the fixture is destroyed.
    QTemporaryDir locks;
    SettableClock clock{{10, 15, 30, 400}};
    FixedDate date;
    // Members are built in the order they are declared: the journal needs the files, and the
    // services need the files, date, clock and journal, so these stay above services.
    std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();
    // These commands read no card for the permanent reader: its journal is never made.
    qtx::CardJournal journal{*files, {}};
    // The values go by position and have to keep the order FrontendServices expects. The last
    // function hands back a null hold, so no command run here gets one.
    qtx::FrontendServices services{{},
                                   *files,
                                   date,
                                   [] { return "UTF-8"; },
                                   clock,
                                   journal,
                                   {},
                                   nullptr,
                                   [](const std::string&) { return std::unique_ptr<qtx::AwakeHold>(); }};
    QString out;
    QString err;
};

// One row of bad input. The message is a part of what err has to contain, so a row can quote just
// the piece that matters.
struct Refused {
    // Becomes part of the test's name through RowName, so it has to be unique in its table and
    // made of letters and digits.
    const char* name;
    std::vector<QString> arguments;
    const char* message;
};

class CommandLineRefusal : public CommandLineTest, public ::testing::WithParamInterface<Refused> {};

// Bad input is refused with one line and code 2 before the reader is even listed.
TEST_P(CommandLineRefusal, IsAUsageErrorWithoutReaderTraffic)
{
    // With a card lying ready, an empty log can only come from the refusal of the arguments, not
    // from a desk where nothing could be done.
    desk().putCard(cardWith({}));
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::UsageError);
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().message))) << err.toStdString();
    // One newline means one line: the refusal is not followed by the usage text or a second
    // message.
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(desk().log.empty());
}

// The rows sit on the edges of each rule. For format, 39999 is the last number allowed and 40000
// the first refused; for a control, 255 and 256. A number such as -5 is read as a card number out
// of range, not as an option, and after permanent it is taken as a file, so that only --fast is
// the unknown option. A number too long even for 64 bits still gets the range message, while 12a
// and +1 are not whole numbers at all.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefusal,
    ::testing::Values(
        Refused{"NoCommand", {}, "No command given"},
        Refused{"UnknownCommand", {"frobnicate"}, "Unknown command \"frobnicate\""},
        Refused{"UnknownOption", {"--fast", "status"}, "Unknown option"},
        Refused{"HelpAllIsNotOffered", {"--help-all"}, "Unknown option 'help-all'"},
        Refused{"CommandHelpAllIsNotOffered", {"format", "--help-all"}, "Unknown option 'help-all'"},
        Refused{"FormatWithoutNumber", {"format"}, "a whole number from 0 to 39999"},
        Refused{"FormatNotANumber", {"format", "12a"}, "a whole number from 0 to 39999"},
        Refused{"FormatNegative",
                {"format", "-5"},
                "The card number -5 is out of range: a card holds 0 to 39999"},
        Refused{"FormatNegativeAndAnother", {"format", "-5", "7"}, "format takes one card number"},
        Refused{"FormatSigned", {"format", "+1"}, "a whole number from 0 to 39999"},
        Refused{"FormatPastACard", {"format", "40000"}, "40000 is out of range: a card holds 0 to 39999"},
        Refused{"FormatFarPastACard", {"format", "45000"}, "45000 is out of range"},
        Refused{"FormatPastAnInt", {"format", "99999999999999999999"}, "is out of range"},
        Refused{"FormatTwoNumbers", {"format", "1", "2"}, "a whole number from 0 to 39999"},
        Refused{"ReadWithArgument", {"read", "now"}, "read takes no arguments"},
        Refused{"ReadUnknownOption", {"read", "--xml"}, "Unknown option"},
        Refused{"SetupWithoutUnit", {"setup"}, "control NUMBER, clear, start or finish"},
        Refused{"SetupUnknownUnit", {"setup", "middle"}, "control NUMBER, clear, start or finish"},
        Refused{"SetupControlWithoutNumber", {"setup", "control"}, "control NUMBER, clear"},
        Refused{"SetupControlPastHighest", {"setup", "control", "256"}, "from 0 to 255"},
        Refused{"SetupControlNotANumber", {"setup", "control", "x"}, "from 0 to 255"},
        Refused{"SetupControlNegative", {"setup", "control", "-5"}, "from 0 to 255"},
        Refused{"PermanentUnknownOptionAfterAFile", {"permanent", "-5", "--fast"}, "Unknown option 'fast'"},
        Refused{"PermanentToAFolder", {"permanent", "."}, "is a folder; the result file has to be a file"},
        Refused{"PermanentWithATrailingSeparator", {"permanent", "results/"}, "is a folder"},
        Refused{"SetupClearWithNumber", {"setup", "clear", "5"}, "control NUMBER, clear"},
        Refused{"CommandUnknown", {"command", "reboot"}, "on, off or battery"},
        Refused{"CommandMissing", {"command"}, "on, off or battery"},
        Refused{"StatusWithArgument", {"status", "now"}, "status takes no arguments"}),
    RowName{});

// One row of help: a text that has to appear and one that must not, so that a command's help is
// also checked for lines that belong to another command.
struct Helped {
    const char* name;
    std::vector<QString> arguments;
    const char* shown;
    const char* notShown;
};

class CommandLineHelp : public CommandLineTest, public ::testing::WithParamInterface<Helped> {};

// A command's help has its own usage line and only its own exit codes.
TEST_P(CommandLineHelp, PrintsAndLeavesTheReaderAlone)
{
    // Asking for help is a success, so it goes to out with code 0's name Done, and no card or
    // reader is needed for it.
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::Done);
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().shown))) << out.toStdString();
    EXPECT_FALSE(out.contains(QString::fromUtf8(GetParam().notShown))) << out.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_TRUE(desk().log.empty());
}

// Exit codes are listed per command: status shows 3 but not 1, and permanent shows 5 but neither 3
// nor 4. The format row watches for 2147483647, the largest 32-bit integer, which would mean the
// help gives the range of the number type instead of the card's 0 to 39999.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineHelp,
    ::testing::Values(Helped{"Program", {"--help"}, "4  the reader stayed busy", "--help-all"},
                      Helped{"ProgramUsage",
                             {"--help"},
                             "Usage: qtx-basic-cli [options] COMMAND",
                             "Usage: qtx-basic-cli ["
                             "options] NUMBER"},
                      Helped{"ProgramListsCommands", {"--help"}, "permanent", "--help-all"},
                      Helped{"FormatUsage",
                             {"format", "--help"},
                             "Usage: qtx-basic-cli format [options] NUMBER",
                             "--help-all"},
                      Helped{"FormatRange", {"format", "-h"}, "0 to 39999", "2147483647"},
                      Helped{"SetupUsage",
                             {"setup", "--help"},
                             "Usage: qtx-basic-cli setup [options] control",
                             "--help-all"},
                      Helped{"SetupExitCodes", {"setup", "--help"}, "3  no reader", "recovery file"},
                      Helped{"SetupInterruptedExitCode",
                             {"setup", "--help"},
                             "reader lost, or the countdown ended before 0",
                             "recovery file"},
                      Helped{"ReadExitCodes",
                             {"read", "--help"},
                             "1  not done: no card, card moved, reader lost, or a setup",
                             "recovery file"},
                      Helped{"StatusExitCodes", {"status", "--help"}, "3  no reader", "1  not done"},
                      Helped{"PermanentExitCodes",
                             {"permanent", "--help"},
                             "5  some lines are in no file yet",
                             "3  no reader"},
                      Helped{"PermanentUsage",
                             {"permanent", "--help"},
                             "Usage: qtx-basic-cli permanent [options] [FILE]",
                             "4  the reader"},
                      Helped{"Version", {"--version"}, "qtx-basic-cli", "Usage"}),
    RowName{});

// What the reader did decides the code; the message says what to do.
TEST_F(CommandLineTest, TheOutcomeOfAnOperationIsItsExitCode)
{
    // The desk starts with a reader but no card, so this is NotDone and not NoReader.
    EXPECT_EQ(run({"format", "7"}), qtx::cli::NotDone) << "no card";
    EXPECT_TRUE(err.contains(u"Lay it flat on the reader"));
    EXPECT_EQ(desk().signals, 0);

    // From here on the signals are a running count: one after format, two after the battery
    // command.
    desk().putCard(cardWith({}));
    EXPECT_EQ(run({"format", "39999"}), qtx::cli::Done);
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(desk().signals, 1);
    // Code and signal alone would not show that the right number was written, so the cell itself
    // is compared, at the top of the allowed range.
    EXPECT_EQ(desk().card->cellText(qtx::CardNumberCell), qtx::CardNumberCellText(39999));

    EXPECT_EQ(run({"command", "battery"}), qtx::cli::Done);
    EXPECT_EQ(desk().signals, 2);

    // Takes the reader away while the card stays in place; the missing reader then decides the
    // code.
    desk().devices.clear();
    EXPECT_EQ(run({"command", "on"}), qtx::cli::NoReader);
    EXPECT_TRUE(err.contains(u"No reader found")) << err.toStdString();
    EXPECT_EQ(run({"read"}), qtx::cli::NoReader);
    EXPECT_TRUE(out.isEmpty());
}

// One command that needs a card. notDone is its whole line without the newline, since the test
// compares all of err with it and not just a part.
struct ReaderCase {
    const char* name;
    std::vector<QString> arguments;
    const char* notDone;
};

class CommandLineReaderCommand : public CommandLineTest, public ::testing::WithParamInterface<ReaderCase> {};

// Each command that runs one reader operation says its own line when the reader
// did not signal, and the reader's when there is none; nothing goes to out.
TEST_P(CommandLineReaderCommand, SaysWhyTheReaderDidNotSignal)
{
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::NotDone) << "no card";
    // Compared in full: the line must name what was not done and also say how to go on, with
    // nothing before or after it.
    EXPECT_EQ(err, QString::fromUtf8(GetParam().notDone) + u'\n');
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    EXPECT_EQ(desk().signals, 0);

    // The same command again without a reader. The line must now begin with the reader's message,
    // so the command's own "was not written" line may not come first.
    desk().devices.clear();
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::NoReader);
    EXPECT_TRUE(err.startsWith(u"No reader found")) << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
}

// The rows share the reason and the advice; only the opening differs, by whether a card was to be
// formatted, read, or written as a setup or command card.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineReaderCommand,
    ::testing::Values(ReaderCase{"Format",
                                 {"format", "5"},
                                 "The card was not formatted: no card on the reader, or it was moved. Lay it "
                                 "flat on the reader and run the command again."},
                      ReaderCase{"Read",
                                 {"read"},
                                 "The card could not be read: no card on the reader, or it was moved. Lay it "
                                 "flat on the reader and run the command again."},
                      ReaderCase{
                          "Setup",
                          {"setup", "control", "31"},
                          "The setup card was not written: no card on the reader, or it was moved. Lay "
                          "it flat on the reader and run the command again."},
                      ReaderCase{"CommandCard",
                                 {"command", "off"},
                                 "The command card was not written: no card on the reader, or it was moved. "
                                 "Lay it flat on the reader and run the command again."}),
    RowName{});

// One card and what read makes of it. out is compared in full, err only has to contain the given
// text.
struct ReadCase {
    const char* name;
    // Written to CardKindCell, the one cell that differs between the rows; it decides whether the
    // card has punches or is a setup or command card.
    const char* cell04;
    bool json;
    int code;
    const char* out;
    const char* err;
};

class CommandLineRead : public CommandLineTest, public ::testing::WithParamInterface<ReadCase> {};

// The card's number comes first; a card without punches still has its number, and
// a setup or command card is named, not read as an empty list.
TEST_P(CommandLineRead, GivesTheCardNumberThenThePunches)
{
    // The three cells after the kind cell are filled for every row. With 07000000 all three are
    // listed, with 04000000 none, so old contents of the cells must not show up as punches. Cell
    // 0x06 holds 1F100512: 1F is 31 in hexadecimal and the rest is the time, which gives the line
    // for control 31 at 10:05:12.
    desk().putCard(cardWith({{qtx::CardNumberCell, qtx::CardNumberCellText(1234)},
                             {qtx::CardKindCell, GetParam().cell04},
                             {0x05, "F1100000"},
                             {0x06, "1F100512"},
                             {0x07, "F0101530"}}));
    EXPECT_EQ(run(GetParam().json ? std::vector<QString>{"read", "--json"} : std::vector<QString>{"read"}),
              GetParam().code);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().out));
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().err))) << err.toStdString();
    // The reader signals once for a card that was read, and stays silent for a setup or command
    // card, so the user is not told by sound or light that a list was taken.
    EXPECT_EQ(desk().signals, GetParam().code == qtx::cli::Done ? 1 : 0);
}

// JSON gives a punch both its numeric code and its label: 241 is Start, 240 is Finish, and a
// control such as 31 has its number as the label. The switch on row asks for JSON too, yet its
// refusal is still plain text on err.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRead,
    ::testing::Values(
        ReadCase{"Punches", "07000000", false, qtx::cli::Done,
                 "Card\t1234\nStart\t10:00:00\n31\t10:05:12\nFinish\t10:15:30\n", ""},
        ReadCase{
            "PunchesAsJson", "07000000", true, qtx::cli::Done,
            R"({"card":1234,"punches":[{"code":241,"label":"Start","time":"10:00:00"},)"
            R"({"code":31,"label":"31","time":"10:05:12"},{"code":240,"label":"Finish","time":"10:15:30"}]})"
            "\n",
            ""},
        ReadCase{"BlankCard", "04000000", false, qtx::cli::Done, "Card\t1234\n", ""},
        ReadCase{"BlankCardAsJson", "04000000", true, qtx::cli::Done, "{\"card\":1234,\"punches\":[]}\n", ""},
        ReadCase{"SetupCard", "00010000", false, qtx::cli::NotDone, "", "Card 1234 is a setup card"},
        ReadCase{"SwitchOnCard", "02020000", true, qtx::cli::NotDone, "", "a command card (switch on)"},
        ReadCase{"SwitchOffCard", "03030303", false, qtx::cli::NotDone, "", "a command card (switch off)"},
        ReadCase{"BatteryCheckCard", "05050505", false, qtx::cli::NotDone, "",
                 "a command card (battery check)"}),
    RowName{});

// A reader lock that cannot be used is said once, and the command still runs.
TEST_F(CommandLineTest, AnUnusableReaderLockIsSaidOnce)
{
    struct UnusableLock : qtx::ReaderLock {
        // The lock lets every operation through; only unusableReason tells that it does not work,
        // so the commands can still end with Done.
        bool tryLock() override { return true; }
        void unlock() override {}
        std::string unusableReason() const override { return "The reader lock /x cannot be used (why)."; }
    } lock;
    // The lock is given to the services and not to the fixture's gate, which was built earlier, so
    // the notice has to come from what the services report.
    services.readerLock = &lock;
    // Without a card, read, command and format would end with NotDone before the loop could show
    // that they still work.
    desk().putCard(cardWith({}));
    for (const std::vector<QString>& arguments :
         {std::vector<QString>{"status"}, {"read"}, {"command", "on"}, {"format", "5"}}) {
        EXPECT_EQ(run(arguments), qtx::cli::Done) << arguments.front().toStdString();
        // Once means once per command: run() empties err each time, so every command that reaches
        // the reader has to repeat the notice.
        EXPECT_EQ(err.count(u"The reader lock /x cannot be used (why)."), 1) << err.toStdString();
    }
    EXPECT_EQ(run({"format", "--help"}), qtx::cli::Done);
    EXPECT_TRUE(err.isEmpty()) << "help does not reach the reader";
}

// One state of the desk and the status line for it. openable counts only when the reader is
// listed.
struct StatusCase {
    const char* name;
    bool listed;
    bool openable;
    int code;
    const char* shown;
};

class CommandLineStatus : public CommandLineTest, public ::testing::WithParamInterface<StatusCase> {};

// Status reports a missing reader as its result: the line goes to out in all three cases, and the
// exit code carries the difference.
TEST_P(CommandLineStatus, TellsTheWindowsStatusText)
{
    if (!GetParam().listed)
        desk().devices.clear();
    else
        desk().devices.front().openable = GetParam().openable;
    EXPECT_EQ(run({"status"}), GetParam().code);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().shown) + u'\n');
    // Status may list and open the reader, so the log need not be empty, but nothing may be
    // written to the reader.
    EXPECT_EQ(desk().count(desk::Event::Kind::Write), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineStatus,
                         ::testing::Values(StatusCase{"Ready", true, true, qtx::cli::Done, "Reader ready"},
                                           StatusCase{"Missing", false, true, qtx::cli::NoReader,
                                                      "No reader found"},
                                           StatusCase{"NotOpenable", true, false, qtx::cli::NoReader,
                                                      "Reader found but cannot be opened"}),
                         RowName{});

// Another program keeps the reader past the wait: code 4, and not one exchange.
TEST_F(CommandLineTest, AReaderBusyWithAnotherProgramIsCodeFour)
{
    // Declared before the gate that keeps its address, so that it is destroyed after it.
    LockHeldElsewhere lock;
    qtx::ReaderConnection lockedSession;
    // run() always uses the fixture's gate, so this test needs a gate of its own, built with the
    // lock that is held elsewhere.
    qtx::OperationGate lockedGate(lockedSession, {}, &lock);
    // Each of the five commands waits this long before it gives up, which keeps the whole test at
    // roughly a tenth of a second.
    lockedGate.setLockWait(std::chrono::milliseconds(20));
    desk().putCard(cardWith({}));
    for (const std::vector<QString>& arguments : {std::vector<QString>{"format", "1"},
                                                  {"read"},
                                                  {"status"},
                                                  {"command", "off"},
                                                  {"setup", "start"}}) {
        // A new text for each command, so a message left by the one before cannot satisfy the
        // check.
        QString errText;
        QTextStream outStream(&out);
        QTextStream errStream(&errText);
        qtx::cli::CommandContext context{services, lockedSession, lockedGate, outStream, errStream};
        QStringList list{QStringLiteral("qtx-basic-cli")};
        for (const QString& argument : arguments)
            list << argument;
        EXPECT_EQ(qtx::cli::RunCommandLine(list, context), qtx::cli::ReaderBusy)
            << list.join(u' ').toStdString();
        errStream.flush();
        EXPECT_TRUE(errText.contains(u"The reader is busy with another program")) << errText.toStdString();
    }
    // Checked after all five commands: the lock comes before everything else, so the reader was
    // not even listed, although a card lay ready.
    EXPECT_TRUE(desk().log.empty());
}

// The unit time counts from the moment the setup has the reader, after its wait
// for another program; a countdown ended by a signal before 0 is not done.
TEST_F(CommandLineTest, AnInterruptedSetupIsNotDoneAndItsTimeCountsFromTheLock)
{
    // Another program lets the reader go two seconds after the command starts.
    struct LockFreedLater : qtx::ReaderLock {
        SettableClock& clock;
        // Turns true at the first try and stays so, because unlock does nothing; every later try
        // succeeds at once.
        bool held = false;
        explicit LockFreedLater(SettableClock& c) : clock(c) {}
        bool tryLock() override
        {
            // The clock moves only at the first try, which stands for the two seconds of waiting
            // without any real delay.
            if (!held)
                clock.set(10, 15, 30);
            // exchange returns the old value: the first try gives false and the second gives true,
            // so the gate has to wait exactly once.
            return std::exchange(held, true);
        }
        void unlock() override {}
    } lock(clock);
    // The command starts at 10:15:28 but gets the reader at 10:15:30. The gap makes the two
    // possible starting points give different times on the card.
    clock.set(10, 15, 28);
    qtx::ReaderConnection lockedSession;
    qtx::OperationGate lockedGate(lockedSession, {}, &lock);
    desk().putCard(cardWith({}));
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    qtx::cli::CommandContext context{services, lockedSession, lockedGate, outStream, errStream};
    context.endRequested = [] { return true; }; // Ctrl+C as the count shows 3
    EXPECT_EQ(qtx::cli::RunCommandLine({"qtx-basic-cli", "setup", "control", "31"}, context),
              qtx::cli::NotDone);
    errStream.flush();
    EXPECT_TRUE(err.contains(u"ended before 0")) << err.toStdString();
    // The signal belongs to the end of the countdown. Ended early, there is none, even though the
    // card has already been written.
    EXPECT_EQ(desk().signals, 0);
    // The time on the card is four seconds after the lock was taken: 10:15:30 becomes 10:15:34.
    // Counted from the start of the command it would be 10:15:32, and this check would fail.
    EXPECT_EQ(desk().card->cellText(qtx::SetupUnitCell), qtx::CardTimeDigits(qtx::HexByte(31), "10:15:34"));
}

} // namespace

// A refusal the station keeps meeting is said when it is new, and again once a
// minute while it lasts; another refusal is said at once.
TEST(RefusalReminder, SaysANewRefusalAtOnceAndALastingOneEachMinute)
{
    // Seconds are counted from one common start and the steps build on each other, so their order
    // matters. "held" is said at 0 and again at exactly 60, not at 59. "link" is new at 65 and
    // therefore due again at 125. At 126 "held" differs from the refusal said last and is said at
    // once.
    const struct {
        int second;
        const char* text;
        bool said;
    } steps[] = {
        {0, "held", true},  {5, "held", false},  {59, "held", false}, {60, "held", true},
        {65, "link", true}, {70, "link", false}, {125, "link", true}, {126, "held", true},
    };
    // One reminder for all steps, since what it remembers from the earlier ones is the thing under
    // test.
    qtx::cli::RefusalReminder reminder;
    // The times are passed in, so two minutes go by without waiting. The start is the clock's zero
    // point, where a first refusal still has to be said.
    const auto start = std::chrono::steady_clock::time_point{};
    for (const auto& step : steps) {
        // The same text occurs in several steps; the second tells which one failed.
        SCOPED_TRACE(step.second);
        EXPECT_EQ(reminder.due(QString::fromLatin1(step.text), start + std::chrono::seconds(step.second)),
                  step.said);
    }
}
