// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "permanent_reader_fakes.h"
#include "settable_clock.h"

#include "card/card_memory.h"
#include "card/time_text.h"
#include "gate/gated_operations.h"
#include "service/permanent_reader.h"
#include "service/recovery.h"
#include "service/waiting_lines.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace qtx;

namespace {

enum class StepKind { Write, Sync, Cut, Removal, Signal };
enum class When { Before, Half, After };

// What a run meets besides a crash.
enum class Fault {
    None,
    DiskFull,     // from one write on nothing fits: that write goes in short, later ones not at all
    SyncFails,    // one sync of a journal fails (EIO), and every cut of a journal after it
    ReadOnlyData, // nothing can be made or written in the data folder: no journal
};
// What the disk did to the journals once the run was dead, as the next start finds them.
enum class Tail { Kept, CutShort, ZeroFilled };

// The fate of one run. Every write, sync, cut, removal and signal is a step,
// counted from 0; the run dies at one of them (before it, half-way through a
// write, or after it), and meets its fault from one of them on.
struct Fate {
    int crashAt = -1;
    When when = When::Before;
    Fault fault = Fault::None;
    int faultAt = 0;
    Tail tail = Tail::Kept;
    bool killedAtEnd = false; // a run that does not crash is killed at the end, or ends
    bool held = false;        // the result file held at its start, and free after the first card

    // The kind of fate, for the findings.
    std::string kind() const
    {
        if (tail != Tail::Kept)
            return "damaged tail";
        static const char* const kinds[] = {"crash", "disk full", "sync fails", "read-only data folder"};
        return kinds[static_cast<int>(fault)];
    }
    std::string text() const
    {
        static const char* const faults[] = {"", "disk full", "sync fails", "read-only data folder"};
        static const char* const whens[] = {"before", "half-way through", "after"};
        static const char* const tails[] = {"", ", tail cut short", ", tail zero-filled"};
        std::string text;
        if (fault != Fault::None)
            text += std::string(faults[static_cast<int>(fault)]) +
                    (fault == Fault::ReadOnlyData ? "" : " at step " + std::to_string(faultAt)) + ", ";
        if (crashAt >= 0)
            text +=
                std::string("crash ") + whens[static_cast<int>(when)] + " step " + std::to_string(crashAt);
        else
            text += killedAtEnd ? "killed at the end" : "ended";
        return (held ? "file held, " : "") + text + tails[static_cast<int>(tail)];
    }
};

// The steps of one run, shared by its files and the desk's signals.
class Steps {
public:
    explicit Steps(Fate fate) : fate(fate) {}

    const Fate fate;
    std::vector<StepKind> kinds;
    std::vector<bool> onJournal;
    bool crashed = false;
    // Dies before the next signal, whatever the fate.
    bool dieBeforeNextSignal = false;
    // Told once, when the run dies.
    std::function<void()> onCrash;
    // Told after every step the run lives through.
    std::function<void()> afterStep;

    // Begins the next step, and gives its number.
    int begin(StepKind kind, bool journal)
    {
        kinds.push_back(kind);
        onJournal.push_back(journal);
        return static_cast<int>(kinds.size()) - 1;
    }
    bool diesBefore(int step) const
    {
        return (step == fate.crashAt && fate.when != When::After) ||
               (dieBeforeNextSignal && kinds[static_cast<std::size_t>(step)] == StepKind::Signal);
    }
    bool diesHalfWay(int step) const { return step == fate.crashAt && fate.when == When::Half; }
    // The step is over; the run dies after it, or lives on.
    void end(int step)
    {
        if (step == fate.crashAt)
            die();
        else if (!crashed && afterStep)
            afterStep();
    }
    void die()
    {
        if (crashed)
            return;
        crashed = true;
        if (onCrash)
            onCrash();
    }
};

bool IsJournal(const std::string& path)
{
    return path.size() > JournalSuffix.size() && path.ends_with(JournalSuffix);
}

// The real files under a run's fate: once dead, nothing more reaches the disk.
class FatefulFiles final : public FileAccess {
public:
    FatefulFiles(Steps& steps, std::string dataFolder) : steps_(steps), data_(std::move(dataFolder)) {}

    Opened open(const std::string& path, OpenMode mode) override
    {
        if (steps_.crashed)
            return {FileHandle(), false};
        if (steps_.fate.fault == Fault::ReadOnlyData && path.starts_with(data_) &&
            mode != OpenMode::HoldExistingToRead && mode != OpenMode::ReadExisting) {
            errno = EROFS;
            return {FileHandle(), false};
        }
        Opened opened = real_->open(path, mode);
        if (opened.file.valid())
            paths_[opened.file.value()] = path;
        return opened;
    }
    bool lockExclusive(const FileHandle& file) override
    {
        return !steps_.crashed && real_->lockExclusive(file);
    }
    bool exists(const std::string& path) override { return real_->exists(path); }
    EntryKind kind(const std::string& path) override { return real_->kind(path); }
    long long size(const FileHandle& file) override { return real_->size(file); }
    int lastByte(const FileHandle& file, long long length) override { return real_->lastByte(file, length); }
    long long write(const FileHandle& file, const char* data, std::size_t length) override
    {
        if (steps_.crashed)
            return -1;
        const int step = steps_.begin(StepKind::Write, journal(file));
        if (steps_.diesHalfWay(step) && length > 1) {
            real_->write(file, data, length / 2);
            steps_.die();
            return -1;
        }
        if (steps_.diesBefore(step)) {
            steps_.die();
            return -1;
        }
        long long written = -1;
        const Fate& fate = steps_.fate;
        if (fate.fault == Fault::DiskFull && step >= fate.faultAt) {
            if (step == fate.faultAt && length > 1)
                written = real_->write(file, data, length / 2);
            else
                errno = ENOSPC;
        } else {
            written = real_->write(file, data, length);
        }
        steps_.end(step);
        return written;
    }
    bool syncData(const FileHandle& file) override
    {
        return step(StepKind::Sync, file, [&] {
            if (steps_.fate.fault == Fault::SyncFails &&
                steps_.kinds.size() - 1 == std::size_t(steps_.fate.faultAt)) {
                errno = EIO;
                return false;
            }
            return real_->syncData(file);
        });
    }
    bool truncate(const FileHandle& file, long long length) override
    {
        return step(StepKind::Cut, file, [&] {
            if (steps_.fate.fault == Fault::SyncFails && journal(file) &&
                steps_.kinds.size() - 1 > std::size_t(steps_.fate.faultAt)) {
                errno = EIO;
                return false;
            }
            return real_->truncate(file, length);
        });
    }
    std::optional<std::string> readAll(const FileHandle& file) override { return real_->readAll(file); }
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override
    {
        return real_->list(folder, suffix);
    }
    bool remove(const FileHandle& file, const std::string& path) override
    {
        return step(StepKind::Removal, file, [&] { return real_->remove(file, path); });
    }
    void syncFolderOf(const std::string& path) override
    {
        if (!steps_.crashed)
            real_->syncFolderOf(path);
    }

private:
    template <typename Do> bool step(StepKind kind, const FileHandle& file, Do doIt)
    {
        if (steps_.crashed)
            return false;
        const int step = steps_.begin(kind, journal(file));
        if (steps_.diesBefore(step)) {
            steps_.die();
            return false;
        }
        const bool done = doIt();
        steps_.end(step);
        return done;
    }
    bool journal(const FileHandle& file) const
    {
        const auto found = paths_.find(file.value());
        return found != paths_.end() && IsJournal(found->second);
    }

    Steps& steps_;
    std::string data_;
    std::map<std::intptr_t, std::string> paths_;
    std::unique_ptr<FileAccess> real_ = MakeFileAccess();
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

// The bytes of every file in the two folders, by path.
using Snapshot = std::map<std::string, std::string>;

std::vector<std::string> FilesIn(const fakes::TempFolder& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(fakes::PathOf(folder.path()))) {
        const std::u8string name = entry.path().u8string();
        paths.emplace_back(name.begin(), name.end());
    }
    return paths;
}

bool IsRecoveryFile(const std::string& path)
{
    return path.find(".unsaved-") != std::string::npos;
}

constexpr int LeftSignalled = 5;   // signalled by the ended copy, its lines waiting
constexpr int LeftUnsignalled = 1; // journalled by the ended copy, which died before its signal

// Marks what a case may find, as it was told.
const std::string AllowedMark = ", allowed:";

// What one case found wrong, each a kind of fault and its detail.
struct Problems {
    std::vector<std::pair<std::string, std::string>> found;
    void add(const std::string& kind, const std::string& detail = {}) { found.emplace_back(kind, detail); }
};

class CrashPointsTest : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        resetDesk();
    }
    void TearDown() override
    {
        desk().afterCall = {};
        DeskTest::TearDown();
    }

    static desk::Card CardNumbered(int n)
    {
        return cardWith({{0x03, CardNumberCellText(n)}, {0x04, "05000000"}, {0x05, "1F100512"}});
    }

    // A fresh desk, whose signals are steps of the run that lives.
    void resetDesk()
    {
        desk().reset();
        signalsSeen_ = 0;
        desk().afterCall = [this] {
            if (desk().signals > signalsSeen_ && steps_)
                signalStep();
            signalsSeen_ = desk().signals;
        };
    }

    // The reader gives its signal: a step. Dying before it, the desk never got it.
    void signalStep()
    {
        Steps& steps = *steps_;
        if (steps.crashed)
            return;
        const int step = steps.begin(StepKind::Signal, false);
        if (steps.diesBefore(step)) {
            --desk().signals;
            steps.die();
            return;
        }
        steps.end(step);
    }

    void unplug()
    {
        if (!desk().devices.empty())
            saved_ = desk().devices;
        desk().devices.clear();
    }
    void plugIn()
    {
        if (desk().devices.empty())
            desk().devices = saved_;
    }

    // Both folders as they are now, and put back as they were.
    Snapshot snapshot() const
    {
        Snapshot files;
        for (const fakes::TempFolder* folder : {&folder_, &data_})
            for (const std::string& path : FilesIn(*folder))
                files[path] = fakes::ReadBytes(path);
        return files;
    }
    void restore(const Snapshot& files)
    {
        for (const fakes::TempFolder* folder : {&folder_, &data_})
            for (const std::string& path : FilesIn(*folder))
                std::filesystem::remove(fakes::PathOf(path));
        for (const auto& [path, bytes] : files)
            fakes::WriteBytes(path, bytes);
    }

    fakes::TempFolder folder_, data_;
    const std::string result_ = folder_.file("results.csv");
    SettableClock clock_;
    int second_ = 0;
    Steps* steps_ = nullptr;
    int signalsSeen_ = 0;
    std::vector<desk::HidDevice> saved_;

    // The case that runs now.
    struct Case {
        std::set<std::string> told; // recovery files the operator was told of
        bool damageTold = false;
        Tail tail = Tail::Kept;  // what the disk did to the journals
        std::set<int> signalled; // cards the reader signalled
        std::vector<int> notSignalled;
        std::set<int> presentedAgain; // after no signal
        std::set<int> seen;           // every card presented
        // Written straight into the result file with no journal, and the run died
        // before the signal: nothing on the disk tells the next start.
        std::set<int> straightUnsignalled;
        Problems problems;
    };
    Case* case_ = nullptr;

    // A start's clock: every start a second later, so that recovery files differ.
    void nextSecond()
    {
        ++second_;
        clock_.set(second_ / 3600 % 24, second_ / 60 % 60, second_ % 60);
    }

    // What a front end shows of the permanent reader; each word is checked
    // against the files when it is told, while the run lives.
    class Witness final : public PermanentReaderEvents, public Ticker {
    public:
        Witness(CrashPointsTest& test, const Steps& steps) : test_(test), steps_(steps) {}
        int onDesk = 0; // the card being presented
        // Its lines in the result file, and anywhere, before it was presented: a
        // card read again on purpose has lines from before.
        std::map<int, int> resultBefore;
        int everywhereBefore = 0;
        std::set<int> read;     // cards whose lines this run keeps
        bool recovered = false; // a card presented again has its lines in a recovery file
        std::set<int> notKept;  // not signalled, and in no file
        std::set<int> told;     // every card told of

        // The card's lines of this run, when it read the card, in the result file.
        bool inResult(int card) const
        {
            const auto before = resultBefore.find(card);
            const int lines = read.contains(card) && before != resultBefore.end() ? before->second + 1 : 1;
            return LinesOf(fakes::ReadBytes(test_.result_), card) >= lines;
        }

        void start(std::chrono::milliseconds) override {}
        void stop() override {}

        void cardRead(int cardNumber, int, CardLines lines) override
        {
            if (steps_.crashed)
                return;
            told.insert(cardNumber);
            read.insert(cardNumber);
            notKept.erase(cardNumber);
            static const char* const words[] = {"written", "unconfirmed", "waiting"};
            const std::string word = words[static_cast<int>(lines)];
            if (lines == CardLines::Waiting)
                expectInNoFile(cardNumber, word, everywhereBefore);
            else
                expectInResult(cardNumber, word);
        }
        void cardPresentedAgain(int cardNumber, int, const ExpectedCard& where, bool signalled) override
        {
            if (steps_.crashed)
                return;
            told.insert(cardNumber);
            if (where.place.empty()) {
                expectInNoFile(cardNumber, "waiting (presented again)", 0);
                return;
            }
            recovered = recovered || where.recoveryFile;
            if (signalled)
                notKept.erase(cardNumber);
            const std::string word = where.recoveryFile ? "recovered" : "written";
            if (where.recoveryFile && !test_.case_->told.contains(where.place))
                problem("false word: " + word + " (presented again) in a file never told", cardNumber);
            // A line there twice is a double, which the files' check finds.
            if (where.recoveryFile == (where.place == test_.result_) ||
                LinesOf(fakes::ReadBytes(where.place), cardNumber) == 0)
                problem("false word: " + word + " (presented again)", cardNumber);
        }
        void journalUnavailable(const std::string&) override
        {
            if (!steps_.crashed)
                journalUnavailableTold = true;
        }
        bool journalUnavailableTold = false;
        void linesWaiting(ResultFileFailure) override
        {
            if (steps_.crashed)
                return;
            std::set<int> candidates = read;
            candidates.insert(onDesk);
            for (const int card : candidates) {
                const auto before = resultBefore.find(card);
                if (before != resultBefore.end() &&
                    LinesOf(fakes::ReadBytes(test_.result_), card) == before->second)
                    return;
            }
            problem("false word: lines wait, but every line of this run is in the file", onDesk);
        }
        // No file took the card's lines, and it is to be presented again.
        void cardNotSignalled(int cardNumber, const std::string&, ResultFileFailure) override
        {
            if (steps_.crashed)
                return;
            notKept.insert(cardNumber);
            expectInNoFile(cardNumber, "not signalled", everywhereBefore);
        }

    private:
        void expectInResult(int card, const std::string& word)
        {
            if (LinesOf(fakes::ReadBytes(test_.result_), card) != resultBefore[card] + 1)
                problem("false word: " + word, card);
        }
        void expectInNoFile(int card, const std::string& word, int before)
        {
            if (test_.linesEverywhere(card) != before)
                problem("false word: " + word + ", yet the lines are in a file", card);
        }
        void problem(const std::string& kind, int card)
        {
            test_.case_->problems.add(kind, "card " + std::to_string(card));
        }

        CrashPointsTest& test_;
        const Steps& steps_;
    };

    // How often card n's line is in the result file and every recovery file.
    int linesEverywhere(int card) const
    {
        int count = LinesOf(fakes::ReadBytes(result_), card);
        for (const fakes::TempFolder* folder : {&folder_, &data_})
            for (const std::string& path : FilesIn(*folder))
                if (IsRecoveryFile(path))
                    count += LinesOf(fakes::ReadBytes(path), card);
        return count;
    }

    void tell(const JournalRecovery& outcome)
    {
        // What the report at start names.
        for (const JournalRecovery::Placed& placed : outcome.placed)
            if (placed.recoveryFile)
                case_->told.insert(placed.file);
        case_->told.insert(outcome.recoveryFilesOfExpected.begin(), outcome.recoveryFilesOfExpected.end());
        case_->damageTold = case_->damageTold || !outcome.damagedKept.empty();
    }

    // One copy of the program, by the calls its front end makes: the system's
    // services with this copy's journal, and start-up recovery into it.
    struct Copy {
        Copy(CrashPointsTest& test, Fate fate)
            : test(test), steps(fate), files(steps, test.data_.path()),
              journal(files, NewJournalPath(test.data_.path()))
        {
            test.steps_ = &steps;
            steps.onCrash = [&test] { test.unplug(); };
            test.nextSecond();
        }
        ~Copy() { test.steps_ = nullptr; }
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;

        // What every start does once it is about to use the reader.
        void recover()
        {
            ResultFileWriter recoveryWriter(files, [] { return std::string("ANSI_X3.4-1968"); });
            const JournalRecovery outcome =
                RecoverLinesOfEndedCopies(test.clock_, files, recoveryWriter, test.data_.path(), &journal);
            if (!steps.crashed)
                test.tell(outcome);
        }

        CrashPointsTest& test;
        Steps steps;
        FatefulFiles files;
        CardJournal journal;
    };

    enum class FrontEnd { Command, Window };

    // The permanent reader of a copy, as permanent FILE or the window runs it.
    struct Station {
        Station(CrashPointsTest& test, Copy& copy, FrontEnd frontEnd)
            : test(test), copy(copy), frontEnd(frontEnd), witness(test, copy.steps),
              writer(copy.files, [] { return std::string("ANSI_X3.4-1968"); }),
              reader(
                  test.connection, witness, [&test] { return MsToTimeText(CurrentTimeOfDayMs(test.clock_)); },
                  date, writer, copy.journal, awake.function()),
              run(reader, test.gate, witness)
        {
            // The window tells the reader of its empty file name first, then of the
            // one the operator gives.
            if (frontEnd == FrontEnd::Window)
                reader.choose({}, RecordFormat::EventCentre);
            reader.choose(test.result_, RecordFormat::EventCentre);
            run.startOrStop();
            run.tick();
        }

        // The operator presents card n and takes it away.
        void present(int n)
        {
            Case& c = *test.case_;
            test.desk().putCard(CardNumbered(n));
            witness.onDesk = n;
            witness.resultBefore[n] = LinesOf(fakes::ReadBytes(test.result_), n);
            witness.everywhereBefore = test.linesEverywhere(n);
            const int before = test.desk().signals;
            run.tick();
            const bool signalled = test.desk().signals > before;
            test.desk().takeCard();
            run.tick();
            witness.onDesk = 0;
            c.seen.insert(n);
            if (!signalled && copy.steps.crashed && witness.journalUnavailableTold &&
                LinesOf(fakes::ReadBytes(test.result_), n) > witness.resultBefore[n])
                c.straightUnsignalled.insert(n);
            if (signalled)
                c.signalled.insert(n);
            else if (std::find(c.notSignalled.begin(), c.notSignalled.end(), n) == c.notSignalled.end())
                c.notSignalled.push_back(n);
        }

        // The end: permanent's last write and recovery file, whose outcome decides
        // its exit code; the window's question answered Save, then its last write.
        void end()
        {
            if (copy.steps.crashed)
                return;
            if (frontEnd == FrontEnd::Window)
                test.gate.run([&] { reader.writePendingLinesNow(); },
                              {.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::None});
            const bool nothingLeft = reader.pendingLineCount() == 0;
            std::string recovery;
            if (!nothingLeft)
                recovery = reader.rescuePendingLines(
                    RecoveryPlacesNow(test.clock_, test.result_, test.data_.path()));
            if (!recovery.empty())
                test.case_->told.insert(recovery);
            // As permanent's exit code: lines in a recovery file, waiting, or cards not
            // kept, each give one of their own.
            const bool exitZero = (nothingLeft || (reader.pendingLineCount() == 0 && recovery.empty())) &&
                                  !witness.recovered && !reader.endedCopyLinesWaiting() &&
                                  witness.notKept.empty();
            if (frontEnd == FrontEnd::Window || !exitZero || copy.steps.crashed)
                return;
            // Exit 0: every card's lines are in the result file.
            for (const int card : witness.told)
                if (!witness.inResult(card))
                    test.case_->problems.add("false exit 0", "card " + std::to_string(card));
        }

        CrashPointsTest& test;
        Copy& copy;
        FrontEnd frontEnd;
        Witness witness;
        fakes::FakeKeepAwake awake;
        fakes::FixedDate date;
        ResultFileWriter writer;
        PermanentReader reader;
        PermanentReaderRun run;
    };

    // The copy that ended before the test: the result file held, it signalled
    // one card whose lines wait, and died before the signal of the next.
    Snapshot endedCopy()
    {
        fakes::WriteBytes(result_, "");
        Case c;
        case_ = &c;
        {
            fakes::ForeignLock lock(result_);
            Copy copy(*this, {});
            copy.recover();
            Station station(*this, copy, FrontEnd::Command);
            station.present(LeftSignalled);
            copy.steps.dieBeforeNextSignal = true;
            station.present(LeftUnsignalled);
        }
        case_ = nullptr;
        plugIn();
        return snapshot();
    }

    // The run of the program whose fate is tried: start-up recovery of the
    // ended copy's journal, the card it did not signal presented again, and a
    // new card. What it leaves is what the next sequences start from.
    struct FirstRun {
        std::vector<StepKind> kinds;
        std::vector<bool> onJournal;
        Case found;
        Snapshot left;
    };
    FirstRun firstRun(const Fate& fate, const Snapshot& start)
    {
        resetDesk();
        restore(start);
        FirstRun run;
        case_ = &run.found;
        {
            auto lock = fate.held ? std::make_unique<fakes::ForeignLock>(result_) : nullptr;
            Copy copy(*this, fate);
            copy.recover();
            Station station(*this, copy, FrontEnd::Command);
            station.present(LeftUnsignalled);
            lock.reset();
            station.present(2);
            if (fate.crashAt < 0 && fate.killedAtEnd)
                copy.steps.die();
            station.end();
            run.kinds = copy.steps.kinds;
            run.onJournal = copy.steps.onJournal;
        }
        case_ = nullptr;
        plugIn();
        if (fate.tail != Tail::Kept)
            damageJournalTails(fate.tail);
        run.left = snapshot();
        run.found.tail = fate.tail;
        return run;
    }

    // The disk lost the last record of every journal, or left zeros in its place.
    void damageJournalTails(Tail tail)
    {
        for (const std::string& path : FilesIn(data_)) {
            if (!IsJournal(path))
                continue;
            std::string bytes = fakes::ReadBytes(path);
            if (bytes.empty())
                continue;
            const std::size_t header = bytes.rfind("\nQJ", bytes.size() - 2);
            const std::size_t last = header == std::string::npos ? 0 : header + 1;
            if (tail == Tail::CutShort)
                bytes.resize(last + (bytes.size() - last) / 2);
            else
                std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(last), bytes.end(), '\0');
            fakes::WriteBytes(path, bytes);
        }
    }

    enum class Next { Permanent, StatusThenPermanent, Window };
    struct Sequence {
        Next next;
        bool held;  // the result file held at the start, and free after the first card
        bool again; // the cards not signalled presented again, or another card
        std::string text() const
        {
            static const char* const nexts[] = {"permanent", "status, permanent", "window"};
            return std::string(nexts[static_cast<int>(next)]) +
                   (held ? ", file held then free" : ", file free") +
                   (again ? ", presented again" : ", another card");
        }
    };

    // The next sequence after the first run, then a last start with the file free.
    void runSequence(const Sequence& sequence)
    {
        resetDesk();
        Case& c = *case_;
        const std::vector<int> cards = sequence.again ? c.notSignalled : std::vector<int>{4};
        if (sequence.again)
            c.presentedAgain.insert(cards.begin(), cards.end());
        std::unique_ptr<fakes::ForeignLock> lock;
        if (sequence.held)
            lock = std::make_unique<fakes::ForeignLock>(result_);
        if (sequence.next == Next::StatusThenPermanent) {
            // status only looks at what waits: only permanent and the window recover.
            Copy copy(*this, {});
            LinesOfEndedCopies(copy.files, data_.path(), copy.journal.path());
            CheckReaderStatus(gate);
        }
        {
            Copy copy(*this, {});
            copy.recover();
            Station station(*this, copy,
                            sequence.next == Next::Window ? FrontEnd::Window : FrontEnd::Command);
            for (const int card : cards) {
                station.present(card);
                lock.reset();
            }
            lock.reset();
            station.run.tick();
            station.end();
        }
        Copy copy(*this, {});
        copy.recover();
        Station station(*this, copy, FrontEnd::Command);
        station.end();
    }

    // Every card's lines where the promise puts them.
    void checkFiles()
    {
        Case& c = *case_;
        for (const fakes::TempFolder* folder : {&folder_, &data_})
            for (const std::string& path : FilesIn(*folder))
                if (IsRecoveryFile(path) && !c.told.contains(path) && !fakes::ReadBytes(path).empty())
                    c.problems.add("lines in a recovery file never told", path);
        std::set<int> mustBeOnce{LeftSignalled, LeftUnsignalled}; // journalled before
        mustBeOnce.insert(c.signalled.begin(), c.signalled.end());
        mustBeOnce.insert(c.presentedAgain.begin(), c.presentedAgain.end());
        std::set<int> cards = c.seen;
        cards.insert(mustBeOnce.begin(), mustBeOnce.end());
        // What the disk lost cannot all come back; it must be told, but for a
        // journal cut short inside a record, which looks as a kill leaves it.
        const std::string told = c.tail == Tail::CutShort ? AllowedMark + " cut short as a kill leaves it"
                                 : c.tail != Tail::Kept && c.damageTold ? AllowedMark + " the damage told"
                                                                        : "";
        for (const int card : cards) {
            const int lines = linesEverywhere(card);
            const std::string which = "card " + std::to_string(card);
            // The limit the program says when its journal is unavailable.
            if (lines == 2 && c.straightUnsignalled.contains(card) && c.presentedAgain.contains(card) &&
                card != LeftSignalled && card != LeftUnsignalled)
                c.problems.add("doubled" + AllowedMark + " written straight, no signal, presented again",
                               which);
            else if (lines > 1)
                c.problems.add("doubled" + told, which);
            else if (lines == 0 && mustBeOnce.contains(card))
                c.problems.add("lost" + told, which);
        }
    }
};

// Cases by the kind of fault they found: how many, and the first of them.
class Findings {
public:
    void add(const std::string& fateKind, const std::string& label, const Problems& problems)
    {
        ++cases_;
        std::set<std::string> kinds;
        for (const auto& [problem, detail] : problems.found) {
            const std::string kind = "[" + fateKind + "] " + problem;
            if (!kinds.insert(kind).second)
                continue;
            auto& finding = byKind_[kind];
            if (finding.cases++ == 0)
                finding.first = label + ": " + detail;
        }
        failing_ += std::any_of(problems.found.begin(), problems.found.end(), [](const auto& problem) {
            return problem.first.find(AllowedMark) == std::string::npos;
        });
    }
    int cases() const { return cases_; }
    int failing() const { return failing_; }
    std::string text() const
    {
        std::string text;
        for (const auto& [kind, finding] : byKind_)
            text +=
                "  " + kind + ": " + std::to_string(finding.cases) + " cases, first " + finding.first + "\n";
        return text;
    }

private:
    struct Finding {
        int cases = 0;
        std::string first;
    };
    std::map<std::string, Finding> byKind_;
    int cases_ = 0;
    int failing_ = 0;
};

// The fates to try, each at every step where it can happen.
std::vector<Fate> CrashPointsOf(const std::vector<StepKind>& kinds, Fate fate)
{
    std::vector<Fate> fates;
    for (fate.crashAt = 0; fate.crashAt < static_cast<int>(kinds.size()); ++fate.crashAt)
        for (fate.when = When::Before; fate.when <= When::After;
             fate.when = static_cast<When>(static_cast<int>(fate.when) + 1))
            if (fate.when != When::Half || kinds[static_cast<std::size_t>(fate.crashAt)] == StepKind::Write)
                fates.push_back(fate);
    return fates;
}

} // namespace

// The promise that every signalled card reaches a file once, and that the
// program's words are true, proven as a database proves its commits. A copy of
// the program ended with one card signalled and one not; the next copy recovers
// its journal at start, reads the card that did not beep presented again, and a
// new card. It is killed at each of its steps in turn, or meets an I/O fault
// at each step where the fault can happen. After each, every next sequence
// runs: permanent again, status then permanent, or the window; the result file
// free, or held at the start and free after the first card; the cards not
// signalled presented again, or another card; and a last start. Then no card
// is lost or doubled: a card signalled, journalled, or presented again after no
// signal is in the result file or in a recovery file that was told, once; any
// other at most once. Every word the program gave for a card, and every exit 0,
// was true of the files when it was given.
TEST_F(CrashPointsTest, EveryCrashPointAndFaultThenEveryNextSequence)
{
    const Snapshot start = endedCopy();
    const FirstRun clean = firstRun({}, start);
    ASSERT_GT(clean.kinds.size(), 10u);
    ASSERT_TRUE(clean.found.problems.found.empty());

    std::vector<Fate> fates = CrashPointsOf(clean.kinds, {});
    const FirstRun held = firstRun({.held = true}, start);
    const std::vector<Fate> heldCrashPoints = CrashPointsOf(held.kinds, {.held = true});
    fates.insert(fates.end(), heldCrashPoints.begin(), heldCrashPoints.end());
    const std::size_t crashPoints = fates.size();
    for (std::size_t step = 0; step < clean.kinds.size(); ++step) {
        const int at = static_cast<int>(step);
        const bool journalSync = clean.kinds[step] == StepKind::Sync && clean.onJournal[step];
        for (const bool killed : {true, false}) {
            if (clean.kinds[step] == StepKind::Write)
                fates.push_back({.fault = Fault::DiskFull, .faultAt = at, .killedAtEnd = killed});
            if (journalSync)
                fates.push_back({.fault = Fault::SyncFails, .faultAt = at, .killedAtEnd = killed});
        }
        if (journalSync)
            for (const Tail tail : {Tail::CutShort, Tail::ZeroFilled})
                fates.push_back({.crashAt = at, .when = When::After, .tail = tail});
    }
    const FirstRun readOnly = firstRun({.fault = Fault::ReadOnlyData}, start);
    const std::vector<Fate> readOnlyCrashPoints =
        CrashPointsOf(readOnly.kinds, {.fault = Fault::ReadOnlyData});
    fates.insert(fates.end(), readOnlyCrashPoints.begin(), readOnlyCrashPoints.end());
    for (const bool killed : {true, false})
        fates.push_back({.fault = Fault::ReadOnlyData, .killedAtEnd = killed});

    std::vector<Sequence> sequences;
    for (const Next next : {Next::Permanent, Next::StatusThenPermanent, Next::Window})
        for (const bool held : {false, true})
            for (const bool again : {true, false})
                sequences.push_back({next, held, again});

    Findings findings;
    for (const Fate& fate : fates) {
        const FirstRun first = firstRun(fate, start);
        for (const Sequence& sequence : sequences) {
            restore(first.left);
            Case c = first.found;
            case_ = &c;
            runSequence(sequence);
            checkFiles();
            case_ = nullptr;
            findings.add(fate.kind(), fate.text() + "; " + sequence.text(), c.problems);
        }
    }
    std::cout << clean.kinds.size() << " steps, " << held.kinds.size() << " with the file held at the start, "
              << crashPoints << " crash points, " << readOnlyCrashPoints.size()
              << " more with the data folder read-only, " << fates.size() << " runs with the faults, "
              << sequences.size() << " next sequences, " << findings.cases() << " cases\n"
              << findings.text();
    EXPECT_EQ(findings.failing(), 0);
}

// The reader goes away after a card went into the journal, before its signal: the
// card is not taken as signalled. Presented again as the next card, in the same
// run or after a start, it is signalled and written no second time; presented once
// more after that, it is a new reading with a line of its own.
TEST_F(CrashPointsTest, CardWhoseSignalFailedIsWrittenOnceWhenPresentedAgain)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a start between" : "the same run");
        resetDesk();
        restore({});
        fakes::WriteBytes(result_, "");
        Case c;
        case_ = &c;
        auto copy = std::make_unique<Copy>(*this, Fate{});
        auto station = std::make_unique<Station>(*this, *copy, FrontEnd::Command);
        station->present(1);
        EXPECT_TRUE(c.signalled.contains(1));
        copy->steps.afterStep = [this, &copy] {
            unplug();
            copy->steps.afterStep = {};
        };
        station->present(2);
        EXPECT_FALSE(c.signalled.contains(2));
        plugIn();
        station->run.tick(); // the reader back, and empty
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result_), 2), 1);
        if (restart) {
            station.reset();
            copy = std::make_unique<Copy>(*this, Fate{});
            JournalRecovery outcome;
            ResultFileWriter recoveryWriter(copy->files, [] { return std::string("ANSI_X3.4-1968"); });
            outcome = EmptyAbandonedJournals(copy->files, recoveryWriter, data_.path(), "20261215-000002",
                                             &copy->journal);
            EXPECT_EQ(outcome.expected.size(), 1u);
            station = std::make_unique<Station>(*this, *copy, FrontEnd::Command);
        }
        station->present(2);
        EXPECT_TRUE(c.signalled.contains(2));
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result_), 2), 1);
        c.signalled.clear();
        station->present(2);
        EXPECT_TRUE(c.signalled.contains(2));
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result_), 2), 2);
        EXPECT_EQ(LinesOf(fakes::ReadBytes(result_), 1), 1);
        EXPECT_TRUE(c.problems.found.empty());
        station.reset();
        copy.reset();
        case_ = nullptr;
    }
}
