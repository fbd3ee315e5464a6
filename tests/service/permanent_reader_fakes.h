// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/ticker.h"
#include "service/permanent_reader.h"
#include "service/result_file.h"
#include "system/file_access.h"
#include "system/regional_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include "system/wide_text.h"
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fakes {

class FixedDate final : public qtx::DateSource {
public:
    std::string text = "13.12.2025";
    std::string today() const override { return text; }
};

// A control of the window that tells whoever listens of every value it is set to,
// as the window tells the permanent reader of its result file and format.
template <typename T> class WindowField {
public:
    explicit WindowField(T value) : value_(std::move(value)) {}
    WindowField& operator=(T value)
    {
        value_ = std::move(value);
        if (changed_)
            changed_();
        return *this;
    }
    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    T value_;
    std::function<void()> changed_;
};

// The main window's side of the permanent reader, and its poll timer.
class FakeUi final : public qtx::PermanentReaderEvents, public qtx::Ticker {
public:
    std::string caption = "Start";
    bool timerOn = false;
    int timerStarts = 0;
    std::chrono::milliseconds interval{0};
    std::string clock = "10:20:05";
    WindowField<bool> eventCentreFormat{true};
    WindowField<std::string> fileName{std::string()};
    qtx::CardMarker shownMarker = qtx::CardMarker::Initial;

    // The clock's text as the window shows it.
    qtx::PermanentReader::ClockText clockText()
    {
        return [this] { return clock; };
    }
    // From now on the reader is told of every result file and format set here.
    void tell(qtx::PermanentReader& reader)
    {
        const auto choose = [this, &reader] { chooseAgain(reader); };
        fileName.onChange(choose);
        eventCentreFormat.onChange(choose);
        choose();
    }
    // The reader is gone: nobody is told any more.
    void forget()
    {
        fileName.onChange({});
        eventCentreFormat.onChange({});
    }
    // The operator chooses the result file and format shown (again).
    void chooseAgain(qtx::PermanentReader& reader)
    {
        reader.choose(fileName,
                      eventCentreFormat ? qtx::RecordFormat::EventCentre : qtx::RecordFormat::SiReader);
    }

    void runningChanged(bool running) override { caption = running ? "Stop" : "Start"; }
    void start(std::chrono::milliseconds ms) override
    {
        timerOn = true;
        interval = ms;
        ++timerStarts;
    }
    void stop() override { timerOn = false; }
    void cardMarkerChanged(qtx::CardMarker marker) override { shownMarker = marker; }

    // What the reader told of each card and each wait, in order.
    std::vector<std::string> told;
    void cardRead(int cardNumber, int punches, qtx::CardLines lines) override
    {
        told.push_back("card " + std::to_string(cardNumber) + " " + std::to_string(punches) +
                       (lines == qtx::CardLines::Written       ? " written"
                        : lines == qtx::CardLines::Unconfirmed ? " unconfirmed"
                                                               : " waiting"));
    }
    void linesWaiting(qtx::ResultFileFailure failure) override
    {
        told.push_back(failure == qtx::ResultFileFailure::None ? "wait without reason" : "wait");
    }
    void computerMaySleep() override { told.push_back("may sleep"); }
    void journalUnavailable(const std::string& why) override
    {
        told.push_back(why.empty() ? "journal unavailable without reason" : "journal unavailable");
    }
    void journalBack() override { told.push_back("journal back"); }
    void cardNotSignalled(int cardNumber, const std::string&, qtx::ResultFileFailure) override
    {
        told.push_back("card " + std::to_string(cardNumber) + " not signalled");
    }
    void journalNotEmptied(const std::string&) override { told.push_back("journal not emptied"); }
};

// The system's side of keeping the computer awake: counts the holds that live,
// and refuses them when told to, as a system without logind does.
class FakeKeepAwake {
public:
    bool refuse = false;
    int living = 0;
    std::vector<std::string> reasons; // of every hold asked for

    qtx::KeepAwake function()
    {
        return [this](const std::string& why) -> std::unique_ptr<qtx::AwakeHold> {
            reasons.push_back(why);
            if (refuse)
                return nullptr;
            return std::make_unique<Hold>(living);
        };
    }

private:
    class Hold final : public qtx::AwakeHold {
    public:
        explicit Hold(int& living) : living_(living) { ++living_; }
        ~Hold() override { --living_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        int& living_;
    };
};

// Real files, with failures planned on purpose. A test gives the result file and
// the journal one each, to fail them apart.
class FaultyFiles final : public qtx::FileAccess {
public:
    bool refuseOpen = false;    // no opening succeeds, as with no permission or a full folder
    std::string readOnly;       // a file that opens only to be read, as one made read-only
    long long writeBudget = -1; // bytes that still go in before writes fail (disk full); -1: no limit
    bool failSync = false;      // the data do not reach the disk
    bool failTruncate = false;  // a part written cannot be cut back (an append-only file)
    int attempts = 0;           // existing files opened for appending, tried
    int heldFor = 0;            // holds that find the file held, as by a running copy or a look
    int bytesWritten = 0;

    Opened open(const std::string& path, qtx::OpenMode mode) override
    {
        if (mode == qtx::OpenMode::AppendExisting)
            ++attempts;
        if (mode == qtx::OpenMode::HoldExisting && heldFor > 0) {
            --heldFor;
            return {qtx::FileHandle(), false, true};
        }
        if (refuseOpen || (path == readOnly && mode != qtx::OpenMode::ReadExisting &&
                           mode != qtx::OpenMode::HoldExistingToRead))
            return {qtx::FileHandle(), false};
        return real->open(path, mode);
    }
    bool lockExclusive(const qtx::FileHandle& file) override { return real->lockExclusive(file); }
    bool exists(const std::string& path) override { return real->exists(path); }
    qtx::EntryKind kind(const std::string& path) override { return real->kind(path); }
    long long size(const qtx::FileHandle& file) override { return real->size(file); }
    int lastByte(const qtx::FileHandle& file, long long length) override
    {
        return real->lastByte(file, length);
    }
    long long write(const qtx::FileHandle& file, const char* data, std::size_t length) override
    {
        if (writeBudget == 0)
            return -1;
        if (writeBudget > 0 && static_cast<long long>(length) > writeBudget)
            length = static_cast<std::size_t>(writeBudget);
        const long long written = real->write(file, data, length);
        if (written > 0) {
            bytesWritten += static_cast<int>(written);
            if (writeBudget > 0)
                writeBudget -= written;
        }
        return written;
    }
    bool syncData(const qtx::FileHandle& file) override { return !failSync && real->syncData(file); }
    bool truncate(const qtx::FileHandle& file, long long length) override
    {
        return !failTruncate && real->truncate(file, length);
    }
    std::optional<std::string> readAll(const qtx::FileHandle& file) override { return real->readAll(file); }
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override
    {
        return real->list(folder, suffix);
    }
    bool remove(const qtx::FileHandle& file, const std::string& path) override
    {
        return real->remove(file, path);
    }
    void syncFolderOf(const std::string& path) override { real->syncFolderOf(path); }

    void clearFaults()
    {
        refuseOpen = false;
        readOnly.clear();
        writeBudget = -1;
        failSync = false;
        failTruncate = false;
    }

private:
    std::unique_ptr<qtx::FileAccess> real = qtx::MakeFileAccess();
};

// A path from the UTF-8 text the program uses for file names.
inline std::filesystem::path PathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do
            path_ = base / ("qtx-result-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as UTF-8, ending in a separator.
    std::string path() const { return file(""); }

    // name and the path as UTF-8.
    std::string file(const std::string& name) const
    {
        const std::u8string path = (path_ / PathOf(name)).u8string();
        return {path.begin(), path.end()};
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(PathOf(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

#ifndef _WIN32
// Another program that keeps the file locked while it lives, with flock or with
// a classic record lock (lockf). A record lock belongs to a process and goes with
// any descriptor of the file that process closes, so a child process holds it.
class ForeignLock {
public:
    enum Kind { Flock, RecordLock };

    ForeignLock(const std::string& path, Kind kind = Flock)
    {
        if (kind == Flock) {
            fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
                throw std::runtime_error("cannot lock " + path);
            return;
        }
        int locked[2], release[2];
        if (::pipe(locked) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe failed");
        child_ = ::fork();
        if (child_ == 0) {
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_WRONLY);
            const char ok = fd >= 0 && ::lockf(fd, F_TLOCK, 0) == 0 ? '1' : '0';
            (void)!::write(locked[1], &ok, 1);
            char done;
            (void)!::read(release[0], &done, 1); // until the parent closes its end
            ::_exit(0);
        }
        ::close(locked[1]);
        ::close(release[0]);
        fd_ = release[1];
        char ok = '0';
        if (child_ < 0 || ::read(locked[0], &ok, 1) != 1 || ok != '1')
            throw std::runtime_error("cannot lock " + path);
        ::close(locked[0]);
    }
    ~ForeignLock()
    {
        ::close(fd_);
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    int fd_ = -1;
    pid_t child_ = -1;
};
#else
// Another program that holds the file open while it lives. Flock: it lets
// others only read the file, as a spreadsheet does. RecordLock: it lets others
// do anything but locks all of the file's bytes.
class ForeignLock {
public:
    enum Kind { Flock, RecordLock };

    explicit ForeignLock(const std::string& path, Kind kind = Flock)
        : handle_(CreateFileW(qtx::WideFromUtf8(path).c_str(), GENERIC_READ,
                              kind == Flock ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        OVERLAPPED whole{};
        if (handle_ == INVALID_HANDLE_VALUE ||
            (kind == RecordLock && !LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                                               0, MAXDWORD, MAXDWORD, &whole)))
            throw std::runtime_error("cannot hold " + path);
    }
    ~ForeignLock() { CloseHandle(handle_); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    HANDLE handle_;
};
#endif

// Makes a file read-only, or writable again. Returns whether that holds this
// process back from writing it: permissions do not hold back root, nor wine
// running as root.
inline bool SetReadOnly(const std::string& path, bool readOnly)
{
    using std::filesystem::perms;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    std::filesystem::permissions(PathOf(path), write,
                                 readOnly ? std::filesystem::perm_options::remove
                                          : std::filesystem::perm_options::add);
    return !std::ofstream(PathOf(path), std::ios::binary | std::ios::app).is_open();
}

// Lines as the file holds them in an ASCII codeset.
inline std::string CrLfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace fakes
