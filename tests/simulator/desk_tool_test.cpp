// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// qtx-desk and libqtx-desk.so end to end: the tool run as a process on a
// temporary desk folder, and a program over hidapi with the library preloaded.
#include "desk_state.h"

#include "card/card_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one finished process left behind. A status of -1 means it did not exit by itself, for
// example because a signal ended it.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, just as an empty file does. Binary mode
// keeps the bytes as they are, so texts can be compared exactly.
std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own desk in a temporary folder and runs the real programs on it. The tests
// share nothing with those programs but the files there, so state() reads the file again on each
// call.
class DeskTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char name[] = "/tmp/qtx-desk-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        scratch = name;
        // Only named here, not made: the tool or the library has to create it. The output files go
        // into scratch, so they never count as contents of the desk folder.
        folder = scratch / "desk";
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Runs program with args, the desk folder in QTX_DESK_DIR; preload puts
    // libqtx-desk.so in front of the system's hidapi.
    Outcome run(const std::string& program, const std::vector<std::string>& args, bool preload = false) const
    {
        // Both files are overwritten by the next run, so their texts are copied into the Outcome
        // before run returns.
        const fs::path out = scratch / "out", err = scratch / "err";
        const pid_t child = fork();
        if (child == 0) {
            // Done in the child alone, so the test's own output stays where it was. The program
            // started by execv inherits the redirected streams.
            if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
                _exit(127);
            setenv("QTX_DESK_DIR", folder.c_str(), 1);
            // Set after the fork, so the library is loaded into the program about to start and not
            // into the test process.
            if (preload)
                setenv("LD_PRELOAD", QTX_DESK_PRELOAD, 1);
            // execv wants the program's name first and a null pointer last. The pointers refer to
            // the caller's strings, which outlive the call.
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            // Returns only on failure. The child then leaves by _exit, which skips the exit
            // handlers and stream buffers copied from the test process.
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A program that could not be started shows up as 127, one ended by a signal as -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileText(out), fileText(err)};
    }
    // The tool runs without the library, as it works on the state file. The probe needs the
    // library to find the simulated reader through hidapi.
    Outcome tool(const std::vector<std::string>& args) const { return run(QTX_DESK_TOOL, args); }
    Outcome probe(const std::vector<std::string>& args) const { return run(QTX_DESK_PROBE, args, true); }

    std::string stateText() const { return fileText(folder / "state"); }
    // Throws when the text is damaged or the file is absent, since an empty text lacks the
    // required lines. The test then fails.
    desk::DeskState state() const { return desk::ParseState(stateText()); }

    void expectDone(const Outcome& r) const { EXPECT_EQ(r.status, 0) << r.err; }

    fs::path scratch;
    fs::path folder;
};

// Card 1234 with a start, control 31 and a finish: three punches, which fill cells 05 to 07.
const std::vector<std::string> putExample = {"put",     "--number",    "1234",    "--punch",   "S@10:00:00",
                                             "--punch", "31@10:05:12", "--punch", "F@10:15:30"};

TEST_F(DeskTool, PutsACardShowsItAndTakesItAway)
{
    expectDone(tool(putExample));
    // Stops the test when there is no card, before the next line dereferences it.
    ASSERT_TRUE(state().card);
    const desk::Card card = *state().card;
    EXPECT_EQ(card.cellText(0x03), "22060000"); // 1234 = 34 + 6 x 200
    // The first byte is the last cell holding a punch: three punches from 05 on end at 07.
    EXPECT_EQ(card.cellText(0x04), "07000000");
    EXPECT_EQ(card.cellText(0x05), "F1100000");
    // A punch is its code in hex followed by the digits of its time: 31 is 1F, then 10 05 12.
    // Start and finish have the codes F1 and F0.
    EXPECT_EQ(card.cellText(0x06), "1F100512");
    EXPECT_EQ(card.cellText(0x07), "F0101530");
    EXPECT_EQ(card.cellText(0x08), "00000000");
    EXPECT_EQ(card.cellText(0x01).substr(0, 2), "00"); // stamped with the time of day

    const Outcome shown = tool({"show"});
    expectDone(shown);
    // The spacing is part of the check, as these are the columns the tool prints.
    for (const char* line : {"Reader       plugged in", "Signals      0", "number 1234, last punch cell 07",
                             "Punches      Start   10:00:00", "             31      10:05:12",
                             "             Finish  10:15:30", "03 22060000  04 07000000", "7F 00000000"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << "\nin\n" << shown.out;

    expectDone(tool({"take"}));
    EXPECT_FALSE(state().card);
    EXPECT_NE(tool({"show"}).out.find("Card         none"), std::string::npos);
}

TEST_F(DeskTool, PutsBlankAndZeroCards)
{
    // Without options the card is blank, which is not the same as all zero: cell 04 holds the
    // blank kind.
    expectDone(tool({"put"}));
    EXPECT_EQ(state().card->cellText(0x03), "00000000");
    EXPECT_EQ(state().card->cellText(0x04), qtx::BlankCardKind);

    expectDone(tool({"put", "--zero"}));
    EXPECT_EQ(*state().card, desk::Card{});

    // 39999 is the highest number accepted: 199 + 199 x 200, and 199 is C7, so both bytes are C7.
    // 243 is F3.
    expectDone(tool({"put", "--zero", "--number", "39999", "--punch", "243@23:59:59"}));
    const desk::Card card = *state().card;
    // With --zero the card gets no time stamp, even when a number and punches are given.
    EXPECT_EQ(card.cellText(0x01), "00000000");
    EXPECT_EQ(card.cellText(0x03), "C7C70000");
    EXPECT_EQ(card.cellText(0x04), "05000000");
    EXPECT_EQ(card.cellText(0x05), "F3235959");
}

// The help names the library that carries the desk and where the desk lives,
// and changes nothing.
TEST_F(DeskTool, HelpNamesTheLibraryAndWhereTheDeskLives)
{
    for (const char* option : {"help", "--help", "-h"}) {
        const Outcome r = tool({option});
        expectDone(r);
        EXPECT_NE(r.out.find("usage: qtx-desk "), std::string::npos) << option << r.out;
        EXPECT_NE(r.out.find("Drives the simulated desk reader that libqtx-desk.so gives a program."),
                  std::string::npos)
            << option << r.out;
        EXPECT_NE(
            r.out.find("The desk lives in $QTX_DESK_DIR (default: qtx-desk in $XDG_RUNTIME_DIR or /tmp).\n"),
            std::string::npos)
            << option << r.out;
        EXPECT_TRUE(r.err.empty()) << option << r.err;
    }
    // The help must not even create the folder, which other commands do on first use.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(DeskTool, UnplugsDeniesAndPlugsTheReaderAndAddsDevicesBeforeIt)
{
    expectDone(tool({"unplug"}));
    EXPECT_FALSE(state().readerPlugged);
    EXPECT_NE(tool({"show"}).out.find("Reader       unplugged"), std::string::npos);
    expectDone(tool({"plug"}));
    EXPECT_TRUE(state().readerPlugged);

    expectDone(tool({"deny"}));
    EXPECT_FALSE(state().readerOpenable);
    // The line end is included in both checks of this line, so that "plugged in" alone cannot
    // match the denied form.
    EXPECT_NE(tool({"show"}).out.find("Reader       plugged in, cannot be opened\n"), std::string::npos);
    expectDone(tool({"unplug"}));
    EXPECT_FALSE(state().readerOpenable); // the access stays as it was, as a missing rule does
    expectDone(tool({"plug"}));
    expectDone(tool({"allow"}));
    EXPECT_TRUE(state().readerOpenable);
    EXPECT_NE(tool({"show"}).out.find("Reader       plugged in\n"), std::string::npos);

    // Lower-case digits and short IDs are accepted: 1:2 becomes 0001:0002.
    expectDone(tool({"add-device", "046d:c52b"}));
    expectDone(tool({"add-device", "1:2"}));
    // Each new device goes in after those added earlier but before the reader, so the reader stays
    // last and keeps hidraw0.
    const std::vector<desk::HidDevice> expected = {{0x046D, 0xC52B, "/dev/hidraw1", true},
                                                   {0x0001, 0x0002, "/dev/hidraw2", true},
                                                   {0x2047, 0x0301, "/dev/hidraw0", true}};
    EXPECT_EQ(state().devices, expected);

    // Given in milliseconds and stored in microseconds: 2 becomes 2000 and 0.25 becomes 250.
    expectDone(tool({"delay", "2"}));
    EXPECT_EQ(state().replyDelayUs, 2000);
    expectDone(tool({"delay", "0.25"}));
    EXPECT_EQ(state().replyDelayUs, 250);
    EXPECT_NE(tool({"show"}).out.find("Reply delay  0.25 ms"), std::string::npos);

    expectDone(tool({"reset"}));
    EXPECT_EQ(state(), desk::DeskState::initial());
}

TEST_F(DeskTool, BadArgumentsChangeNothing)
{
    expectDone(tool(putExample));
    // A card is put first, so that a command which applied half of its arguments would change this
    // text.
    const std::string before = stateText();
    // Most cases go just past a limit or break one part of the form. The put with a good number
    // and a good start before its bad finish shows that all arguments are checked before anything
    // is stored.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"take", "now"},
        {"deny", "all"},
        {"show", "--all"},
        {"put", "--number"},
        {"put", "--number", "abc"},
        {"put", "--number", "40000"},
        {"put", "--number", "-1"},
        {"put", "--colour", "red"},
        {"put", "--punch", "31"},
        {"put", "--punch", "0@10:00:00"},
        {"put", "--punch", "256@10:00:00"},
        {"put", "--punch", "X@10:00:00"},
        {"put", "--punch", "31@24:00:00"},
        {"put", "--punch", "31@10:60:00"},
        {"put", "--punch", "31@10:00"},
        {"put", "--punch", "31@10-00-00"},
        {"put", "--number", "5", "--punch", "S@10:00:00", "--punch", "F@1O:00:00"}, // letter O
        {"add-device"},
        {"add-device", "046D"},
        {"add-device", "046DX:C52B"},
        {"add-device", "12345:1"},
        {"delay", "-1"},
        {"delay", "2ms"},
        {"delay", "10001"},
    };
    for (const auto& args : cases) {
        // The arguments joined for the failure message, empty for the case that has none.
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        const Outcome r = tool(args);
        // Status 2 stands for wrong arguments, 1 for a desk whose state cannot be read.
        EXPECT_EQ(r.status, 2) << shown;
        // The line break in front means that a message comes before the usage.
        EXPECT_NE(r.err.find("\nusage: qtx-desk "), std::string::npos) << shown << r.err;
        EXPECT_TRUE(r.out.empty()) << shown;
        EXPECT_EQ(stateText(), before) << shown;
    }
    // More punches than a card has cells for.
    std::vector<std::string> tooMany = {"put"};
    // Punches may fill cells 05 to 7F, which is 123 cells, so 124 is one too many.
    for (int k = 0; k < 124; ++k)
        tooMany.insert(tooMany.end(), {"--punch", "31@10:00:00"});
    EXPECT_EQ(tool(tooMany).status, 2);
    // Removes one punch, which is two arguments, and leaves the 123 that just fit.
    tooMany.resize(tooMany.size() - 2);
    expectDone(tool(tooMany));
    EXPECT_EQ(state().card->cellText(0x04), "7F000000");
    EXPECT_EQ(state().card->cellText(0x7F), "1F100000");

    // Nothing but the state and its lock is ever left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lock", "state"}));
}

TEST_F(DeskTool, ADamagedStateIsReportedAndKeptUntilReset)
{
    // The folder has to exist before the test can write its own state into it.
    expectDone(tool({"show"})); // makes the folder and the first state
    const std::string damaged = "reader plugged\nsignals 0\ncard none\nwheels 4\n";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the tool runs.
    std::ofstream(folder / "state") << damaged;
    // put is refused too, although it would replace the card: it has to keep the rest of the
    // state, which cannot be read.
    for (const auto& args : {std::vector<std::string>{"show"}, {"take"}, {"put"}}) {
        const Outcome r = tool(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_NE(r.err.find("state line 4: unknown setting \"wheels\""), std::string::npos) << r.err;
        EXPECT_EQ(stateText(), damaged);
    }
    // A program on that desk says so, goes on with the desk it had, and leaves
    // the file alone.
    const Outcome program = probe({"connect"});
    EXPECT_EQ(program.out, "reader\n");
    EXPECT_NE(program.err.find("state line 4: unknown setting \"wheels\""), std::string::npos) << program.err;
    EXPECT_EQ(stateText(), damaged);

    // reset works where the other commands failed, as it does not need the old text.
    expectDone(tool({"reset"}));
    EXPECT_EQ(state(), desk::DeskState::initial());
}

TEST_F(DeskTool, AProgramReadsTheCardPutByTheTool)
{
    expectDone(tool(putExample));
    const Outcome readout = probe({"readout"});
    expectDone(readout);
    EXPECT_EQ(readout.out, "Start 10:00:00\n31 10:05:12\nFinish 10:15:30\nshown\n") << readout.err;
    // Reading the card signalled the reader once, and the library stored that in the file where
    // the tool finds it.
    EXPECT_EQ(tool({"signals"}).out, "1\n");

    // The tool takes the card between two runs of the program.
    expectDone(tool({"take"}));
    // Without a card there are no punches, no "shown" and no further signal, so the count stays at
    // 1.
    EXPECT_EQ(probe({"readout"}).out, "");
    EXPECT_EQ(tool({"signals"}).out, "1\n");
}

TEST_F(DeskTool, WhatTheProgramWritesComesBackToTheTool)
{
    expectDone(tool({"put", "--zero"}));
    expectDone(tool({"add-device", "046D:C52B"}));
    EXPECT_EQ(probe({"format", "77"}).out, "formatted\n");
    const desk::DeskState formatted = state();
    EXPECT_EQ(formatted.signals, 1);
    // 77 is 4D, and below 200 the second byte stays 0.
    EXPECT_EQ(formatted.card->cellText(0x03), "4D000000");
    // The same value as on a card with one punch, so the "none" that show prints cannot come from
    // this cell alone.
    EXPECT_EQ(formatted.card->cellText(0x04), "05000000");
    // The library writes the whole state back, and the device added by the tool must survive that.
    EXPECT_EQ(formatted.devices.size(), 2u);
    EXPECT_NE(tool({"show"}).out.find("number 77, last punch cell 05\nPunches      none"), std::string::npos);
}

TEST_F(DeskTool, AProgramFindsNoUnpluggedReader)
{
    // The library makes the state when there is none yet.
    EXPECT_EQ(probe({"connect"}).out, "reader\n");
    EXPECT_EQ(state(), desk::DeskState::initial());

    expectDone(tool(putExample));
    expectDone(tool({"unplug"}));
    // The card is still on the desk, but without the reader the program can neither connect nor
    // read it.
    EXPECT_EQ(probe({"connect"}).out, "no reader\n");
    EXPECT_EQ(probe({"readout"}).out, "");
    expectDone(tool({"plug"}));
    // The first 15 characters are the first line with its line end, enough to show that the card
    // was kept while the reader was away.
    EXPECT_EQ(probe({"readout"}).out.substr(0, 15), "Start 10:00:00\n");
}

// The three states of the status line, as the idle check finds them through the
// preloaded library; an operation finds no reader it cannot open.
TEST_F(DeskTool, AProgramSeesTheReaderReadyMissingOrDenied)
{
    // No command ran before this one, so the library makes the first state itself, with the reader
    // plugged in and allowed.
    EXPECT_EQ(probe({"status"}).out, "Reader ready\n");
    expectDone(tool({"unplug"}));
    EXPECT_EQ(probe({"status"}).out, "No reader found\n");
    expectDone(tool({"plug"}));
    expectDone(tool({"deny"}));
    // The idle check tells a denied reader from a missing one, while connect answers "no reader"
    // to both.
    EXPECT_EQ(probe({"status"}).out, "Reader found but cannot be opened\n");
    EXPECT_EQ(probe({"connect"}).out, "no reader\n");
    expectDone(tool({"allow"}));
    EXPECT_EQ(probe({"status"}).out, "Reader ready\n");
    EXPECT_EQ(probe({"connect"}).out, "reader\n");
}

} // namespace
