#include "command_line.h"
#include "exit_codes.h"

#include "desk_test.h"
#include "row_name.h"
#include "settable_clock.h"

#include "card/card_memory.h"
#include "service/journal.h"
#include "system/file_access.h"
#include "system/held_files.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct FixedDate : qtx::DateSource {
    std::string today() const override { return "13.12.2025"; }
};

// Another program that holds the reader lock throughout.
struct LockHeldElsewhere : qtx::ReaderLock {
    bool tryLock() override { return false; }
    void unlock() override { ADD_FAILURE() << "unlocked a lock not held"; }
};

// qtx-basic-cli's command line on the simulated desk, its output caught.
class CommandLineTest : public DeskTest {
protected:
    int run(std::vector<QString> arguments)
    {
        QStringList list{QStringLiteral("qtx-basic-cli")};
        for (const QString& argument : arguments)
            list << argument;
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        qtx::cli::CommandContext context{services, session, gate, outStream, errStream};
        const int code = qtx::cli::RunCommandLine(list, context);
        outStream.flush();
        errStream.flush();
        return code;
    }

    SettableClock clock{{10, 15, 30, 400}};
    FixedDate date;
    std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();
    std::unique_ptr<qtx::HeldFiles> held = qtx::MakeHeldFiles();
    // These commands read no card for the permanent reader: its journal is never made.
    qtx::CardJournal journal{*held, {}};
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

struct Refused {
    const char* name;
    std::vector<QString> arguments;
    const char* message;
};

class CommandLineRefusal : public CommandLineTest, public ::testing::WithParamInterface<Refused> {};

// Bad input is refused with one line and code 2 before the reader is even listed.
TEST_P(CommandLineRefusal, IsAUsageErrorWithoutReaderTraffic)
{
    desk().putCard(cardWith({}));
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::UsageError);
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().message))) << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(desk().log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefusal,
    ::testing::Values(
        Refused{"NoCommand", {}, "No command given"},
        Refused{"UnknownCommand", {"frobnicate"}, "Unknown command \"frobnicate\""},
        Refused{"UnknownOption", {"--fast", "status"}, "Unknown option"},
        Refused{"FormatWithoutNumber", {"format"}, "from 0 to 2147483647"},
        Refused{"FormatNotANumber", {"format", "12a"}, "from 0 to 2147483647"},
        Refused{"FormatNegative", {"format", "-1"}, "Unknown option"},
        Refused{"FormatSigned", {"format", "+1"}, "from 0 to 2147483647"},
        Refused{"FormatPastHighest", {"format", "2147483648"}, "from 0 to 2147483647"},
        Refused{"FormatFarPastHighest", {"format", "99999999999999999999"}, "from 0 to 2147483647"},
        Refused{"FormatTwoNumbers", {"format", "1", "2"}, "from 0 to 2147483647"},
        Refused{"ReadWithArgument", {"read", "now"}, "read takes no arguments"},
        Refused{"ReadUnknownOption", {"read", "--xml"}, "Unknown option"},
        Refused{"SetupWithoutUnit", {"setup"}, "control NUMBER, clear, start or finish"},
        Refused{"SetupUnknownUnit", {"setup", "middle"}, "control NUMBER, clear, start or finish"},
        Refused{"SetupControlWithoutNumber", {"setup", "control"}, "control NUMBER, clear"},
        Refused{"SetupControlPastHighest", {"setup", "control", "256"}, "from 0 to 255"},
        Refused{"SetupControlNotANumber", {"setup", "control", "x"}, "from 0 to 255"},
        Refused{"SetupClearWithNumber", {"setup", "clear", "5"}, "control NUMBER, clear"},
        Refused{"CommandUnknown", {"command", "reboot"}, "on, off or battery"},
        Refused{"CommandMissing", {"command"}, "on, off or battery"},
        Refused{"StatusWithArgument", {"status", "now"}, "status takes no arguments"}),
    RowName{});

struct Helped {
    const char* name;
    std::vector<QString> arguments;
    const char* shown;
};

class CommandLineHelp : public CommandLineTest, public ::testing::WithParamInterface<Helped> {};

TEST_P(CommandLineHelp, PrintsAndLeavesTheReaderAlone)
{
    EXPECT_EQ(run(GetParam().arguments), qtx::cli::Done);
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().shown))) << out.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_TRUE(desk().log.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineHelp,
                         ::testing::Values(Helped{"Program", {"--help"}, "4  the reader stayed busy"},
                                           Helped{"ProgramListsCommands", {"--help"}, "permanent"},
                                           Helped{"Command", {"format", "--help"}, "NUMBER"},
                                           Helped{"CommandExitCodes", {"setup", "--help"}, "3  no reader"},
                                           Helped{"Version", {"--version"}, "qtx-basic-cli"}),
                         RowName{});

// What the reader did decides the code; the message says what to do.
TEST_F(CommandLineTest, TheOutcomeOfAnOperationIsItsExitCode)
{
    EXPECT_EQ(run({"format", "7"}), qtx::cli::NotDone) << "no card";
    EXPECT_TRUE(err.contains(u"Lay it flat on the reader"));
    EXPECT_EQ(desk().signals, 0);

    desk().putCard(cardWith({}));
    EXPECT_EQ(run({"format", "2147483647"}), qtx::cli::Done);
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(desk().signals, 1);
    EXPECT_EQ(desk().card->cellText(qtx::CardNumberCell), qtx::CardNumberCellText(2147483647));

    EXPECT_EQ(run({"command", "battery"}), qtx::cli::Done);
    EXPECT_EQ(desk().signals, 2);

    desk().devices.clear();
    EXPECT_EQ(run({"command", "on"}), qtx::cli::NoReader);
    EXPECT_TRUE(err.contains(u"No reader found")) << err.toStdString();
    EXPECT_EQ(run({"read"}), qtx::cli::NoReader);
    EXPECT_TRUE(out.isEmpty());
}

struct StatusCase {
    const char* name;
    bool listed;
    bool openable;
    int code;
    const char* shown;
};

class CommandLineStatus : public CommandLineTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CommandLineStatus, TellsTheWindowsStatusText)
{
    if (!GetParam().listed)
        desk().devices.clear();
    else
        desk().devices.front().openable = GetParam().openable;
    EXPECT_EQ(run({"status"}), GetParam().code);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().shown) + u'\n');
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
    LockHeldElsewhere lock;
    qtx::ReaderConnection lockedSession;
    qtx::OperationGate lockedGate(lockedSession, {}, &lock);
    lockedGate.setLockWait(std::chrono::milliseconds(20));
    desk().putCard(cardWith({}));
    for (const std::vector<QString>& arguments : {std::vector<QString>{"format", "1"},
                                                  {"read"},
                                                  {"status"},
                                                  {"command", "off"},
                                                  {"setup", "start"}}) {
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
    EXPECT_TRUE(desk().log.empty());
}

} // namespace
