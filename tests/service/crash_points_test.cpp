// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "permanent_reader_fakes.h"

#include "card/card_memory.h"
#include "gate/gated_operations.h"
#include "service/permanent_reader.h"
#include "service/recovery.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace qtx;

namespace {

// The files of a program that is killed at one chosen step. Every write, sync, cut
// and removal is a step; the program dies before the step, after it, or (a write)
// half-way through it. From then on nothing more reaches the disk, and the reader
// is gone, so that no signal follows either.
class CrashingFiles final : public FileAccess {
public:
    enum class When { Before, Half, After };
    int steps = 0;
    int crashAt = -1;
    When when = When::Before;
    bool crashed = false;
    std::function<void()> onCrash;
    // Told after every step that went well.
    std::function<void()> afterStep;

    Opened open(const std::string& path, OpenMode mode) override
    {
        if (crashed)
            return {FileHandle(), false};
        return real_->open(path, mode);
    }
    bool lockExclusive(const FileHandle& file) override { return !crashed && real_->lockExclusive(file); }
    bool exists(const std::string& path) override { return real_->exists(path); }
    EntryKind kind(const std::string& path) override { return real_->kind(path); }
    long long size(const FileHandle& file) override { return real_->size(file); }
    int lastByte(const FileHandle& file, long long length) override { return real_->lastByte(file, length); }
    long long write(const FileHandle& file, const char* data, std::size_t length) override
    {
        if (crashed)
            return -1;
        if (steps == crashAt && when == When::Half && length > 1) {
            ++steps;
            real_->write(file, data, length / 2);
            die();
            return -1;
        }
        return step([&] { return real_->write(file, data, length); }, -1LL);
    }
    bool syncData(const FileHandle& file) override
    {
        return step([&] { return real_->syncData(file); }, false);
    }
    bool truncate(const FileHandle& file, long long length) override
    {
        return step([&] { return real_->truncate(file, length); }, false);
    }
    std::optional<std::string> readAll(const FileHandle& file) override { return real_->readAll(file); }
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override
    {
        return real_->list(folder, suffix);
    }
    bool remove(const FileHandle& file, const std::string& path) override
    {
        return step([&] { return real_->remove(file, path); }, false);
    }
    void syncFolderOf(const std::string& path) override
    {
        if (!crashed)
            real_->syncFolderOf(path);
    }

private:
    template <typename Step, typename Result> Result step(Step doIt, Result dead)
    {
        if (crashed)
            return dead;
        const int k = steps++;
        if (k == crashAt && when != When::After) {
            die();
            return dead;
        }
        const Result result = doIt();
        if (k == crashAt)
            die();
        else if (afterStep)
            afterStep();
        return result;
    }
    void die()
    {
        crashed = true;
        if (onCrash)
            onCrash();
    }

    std::unique_ptr<FileAccess> real_ = MakeFileAccess();
};

// One run of the program with the permanent reader on the result file: the
// recovery at its start, then the reader, until it is destroyed (killed, or ended
// with nothing left pending).
struct Program {
    Program(FileAccess& files, ReaderConnection& connection, OperationGate& gate, const std::string& result,
            const std::string& data, const std::string& stamp)
        : writer(files, [] { return std::string("ANSI_X3.4-1968"); }), journal(files, NewJournalPath(data)),
          reader(connection, ui, ui.clockText(), date, writer, journal, awake.function()),
          run(reader, gate, ui)
    {
        recovery = EmptyAbandonedJournals(files, writer, data, stamp, &journal);
        ui.fileName = result;
        ui.tell(reader);
        run.startOrStop();
        run.tick();
    }
    ~Program() { ui.forget(); }

    fakes::FakeUi ui;
    fakes::FakeKeepAwake awake;
    fakes::FixedDate date;
    ResultFileWriter writer;
    CardJournal journal;
    PermanentReader reader;
    PermanentReaderRun run;
    JournalRecovery recovery;
};

class CrashPointsTest : public DeskTest {
protected:
    static desk::Card CardNumbered(int n)
    {
        return cardWith({{0x03, CardNumberCellText(n)}, {0x04, "05000000"}, {0x05, "1F100512"}});
    }
    // The operator presents card n and takes it away; true when the reader signalled.
    bool present(Program& program, int n)
    {
        desk().putCard(CardNumbered(n));
        const int before = desk().signals;
        program.run.tick();
        const bool signalled = desk().signals > before;
        desk().takeCard();
        program.run.tick();
        return signalled;
    }
    void unplug()
    {
        saved_ = desk().devices;
        desk().devices.clear();
    }
    void plugIn()
    {
        if (desk().devices.empty())
            desk().devices = saved_;
    }

private:
    std::vector<desk::HidDevice> saved_;
};

// How often card n's line is in the file's lines.
int LinesOf(const std::string& bytes, int n)
{
    int count = 0;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 4 && std::getline(fields, field, ';'); ++i) {
        }
        if (field == std::to_string(n))
            ++count;
    }
    return count;
}

} // namespace

// The promise that every signalled card reaches a file once, proven as a
// database proves its commits: a program with a card left by an ended copy,
// whose signal never came, starts and recovers it, then reads that card presented
// again and a new one. It is killed at each of its steps in turn; after each, the
// next program starts with the result file free or held for a while, and the
// operator presents again the card that did not beep, or another card. A last
// start with the file free ends it. Then no card is lost or doubled: a card
// signalled, or presented again after no signal, is in the result file or in a
// recovery file that was told once; any other at most once.
TEST_F(CrashPointsTest, EveryCrashPointThenEveryNextStep)
{
    const auto leftBehind = [](const std::string& result) {
        return CardRecordBytes({result, {"QTX;13.12.2025;10:20:05;1;31;10:05:12"}}, "1;1F100512");
    };
    int stamp = 0;
    const auto nextStamp = [&stamp] { return "20261215-0000" + std::to_string(10 + stamp++); };

    // The steps of the program when nothing goes wrong.
    int steps = 0;
    {
        fakes::TempFolder folder, data;
        fakes::WriteBytes(folder.file("results.csv"), "");
        fakes::WriteBytes(data.file("journal-ended.qtxj"), leftBehind(folder.file("results.csv")));
        CrashingFiles files;
        Program program(files, connection, gate, folder.file("results.csv"), data.path(), nextStamp());
        ASSERT_TRUE(present(program, 1));
        ASSERT_TRUE(present(program, 2));
        steps = files.steps;
        EXPECT_EQ(LinesOf(fakes::ReadBytes(folder.file("results.csv")), 1), 1);
        EXPECT_EQ(LinesOf(fakes::ReadBytes(folder.file("results.csv")), 2), 1);
    }
    ASSERT_GT(steps, 10);

    int cases = 0;
    for (int crashAt = 0; crashAt < steps; ++crashAt)
        for (const auto when :
             {CrashingFiles::When::Before, CrashingFiles::When::Half, CrashingFiles::When::After})
            for (const bool held : {false, true})
                for (const bool again : {true, false}) {
                    SCOPED_TRACE("step " + std::to_string(crashAt) + " when " +
                                 std::to_string(static_cast<int>(when)) + (held ? " held" : " free") +
                                 (again ? " presented again" : " another card"));
                    ++cases;
                    desk().reset();
                    fakes::TempFolder folder, data;
                    const std::string result = folder.file("results.csv");
                    fakes::WriteBytes(result, "");
                    fakes::WriteBytes(data.file("journal-ended.qtxj"), leftBehind(result));
                    std::set<int> mustBeOnce{1}; // the card left behind is journalled
                    std::set<std::string> told;
                    const auto tell = [&told](const JournalRecovery& outcome) {
                        told.insert(outcome.recoveryFiles.begin(), outcome.recoveryFiles.end());
                    };

                    // The program killed at the step.
                    std::vector<int> notSignalled;
                    {
                        CrashingFiles files;
                        files.crashAt = crashAt;
                        files.when = when;
                        files.onCrash = [this] { unplug(); };
                        Program program(files, connection, gate, result, data.path(), nextStamp());
                        tell(program.recovery);
                        for (const int card : {1, 2}) {
                            if (present(program, card))
                                mustBeOnce.insert(card);
                            else
                                notSignalled.push_back(card);
                        }
                    }
                    plugIn();

                    // The next program, the file held at its start or not.
                    {
                        CrashingFiles files;
                        std::unique_ptr<fakes::ForeignLock> lock;
                        if (held)
                            lock = std::make_unique<fakes::ForeignLock>(result);
                        Program program(files, connection, gate, result, data.path(), nextStamp());
                        tell(program.recovery);
                        std::vector<int> cards = again ? notSignalled : std::vector<int>{3};
                        for (const int card : cards) {
                            lock.reset();
                            if (present(program, card) || again)
                                mustBeOnce.insert(card);
                        }
                        lock.reset();
                        program.run.tick();
                    }
                    // A last start, the file free.
                    {
                        CrashingFiles files;
                        Program program(files, connection, gate, result, data.path(), nextStamp());
                        tell(program.recovery);
                    }

                    std::map<int, int> lines;
                    const auto count = [&lines](const std::string& path) {
                        const std::string bytes = fakes::ReadBytes(path);
                        for (const int card : {1, 2, 3})
                            lines[card] += LinesOf(bytes, card);
                    };
                    count(result);
                    for (const std::string& where : {folder.path(), data.path()})
                        for (const auto& entry : std::filesystem::directory_iterator(fakes::PathOf(where))) {
                            const std::u8string name = entry.path().u8string();
                            const std::string path(name.begin(), name.end());
                            if (path.find(".unsaved-") == std::string::npos)
                                continue;
                            EXPECT_TRUE(told.contains(path)) << path << " was never told";
                            count(path);
                        }
                    for (const int card : {1, 2, 3}) {
                        EXPECT_LE(lines[card], 1) << "card " << card << " doubled";
                        if (mustBeOnce.contains(card)) {
                            EXPECT_EQ(lines[card], 1) << "card " << card << " lost";
                        }
                    }
                }
    std::cout << steps << " steps, " << steps * 3 << " crash points, " << cases << " cases\n";
}

// The reader goes away after a card went into the journal, before its signal: the
// card is not taken as signalled. Presented again as the next card, in the same
// run or after a start, it is signalled and written no second time; presented once
// more after that, it is a new reading with a line of its own.
TEST_F(CrashPointsTest, CardWhoseSignalFailedIsWrittenOnceWhenPresentedAgain)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a start between" : "the same run");
        desk().reset();
        fakes::TempFolder folder, data;
        const std::string result = folder.file("results.csv");
        fakes::WriteBytes(result, "");
        CrashingFiles files;
        auto program =
            std::make_unique<Program>(files, connection, gate, result, data.path(), "20261215-000001");
        ASSERT_TRUE(present(*program, 1));
        files.afterStep = [this, &files] {
            unplug();
            files.afterStep = {};
        };
        EXPECT_FALSE(present(*program, 2));
        plugIn();
        program->run.tick(); // the reader back, and empty
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result), 2), 1);
        if (restart) {
            program.reset();
            program =
                std::make_unique<Program>(files, connection, gate, result, data.path(), "20261215-000002");
            EXPECT_EQ(program->recovery.expected.size(), 1u);
        }
        EXPECT_TRUE(present(*program, 2));
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result), 2), 1);
        EXPECT_TRUE(present(*program, 2));
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result), 2), 2);
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result), 1), 1);
    }
}
