#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// The file operations that writing the result file needs, so that tests can make
// any of them fail. Paths are UTF-8. Descriptors are the system's own on POSIX;
// on Windows each names a handle held by the file access object.
class FileAccess {
public:
    struct Opened {
        int fd = -1;
        bool missing = false; // no file of that name: the caller may create it
    };

    virtual ~FileAccess() = default;
    // An existing regular file, for writing at its end; never created. Opened for
    // reading as well where the permissions allow, so that lastByte can see it.
    virtual Opened openExisting(const std::string& path) = 0;
    // A new file, for writing only; -1 when it cannot be made or already exists.
    virtual int create(const std::string& path) = 0;
    // An exclusive lock, without waiting; false while another holder has one of
    // any kind the system knows.
    virtual bool lockExclusive(int fd) = 0;
    // Whether another program shows that it has the file open without locking it
    // (an office suite's lock file beside it, for instance).
    virtual bool heldOpenElsewhere(const std::string& path) = 0;
    // Length of the file in bytes, or -1.
    virtual long long size(int fd) = 0;
    // The last byte of a file of the given length, or -1 when it cannot be read.
    virtual int lastByte(int fd, long long length) = 0;
    // Bytes written (possibly fewer than length), or -1.
    virtual long long write(int fd, const char* data, std::size_t length) = 0;
    // The file's data on the disk.
    virtual bool syncData(int fd) = 0;
    virtual bool truncate(int fd, long long length) = 0;
    virtual void close(int fd) = 0;
    virtual bool remove(const std::string& path) = 0;
    // The folder entry of a newly created file on the disk, as far as the file
    // system supports it.
    virtual void syncFolderOf(const std::string& path) = 0;
};

#ifndef _WIN32
class PosixFileAccess final : public FileAccess {
public:
    Opened openExisting(const std::string& path) override;
    int create(const std::string& path) override;
    bool lockExclusive(int fd) override;
    bool heldOpenElsewhere(const std::string& path) override;
    long long size(int fd) override;
    int lastByte(int fd, long long length) override;
    long long write(int fd, const char* data, std::size_t length) override;
    bool syncData(int fd) override;
    bool truncate(int fd, long long length) override;
    void close(int fd) override;
    bool remove(const std::string& path) override;
    void syncFolderOf(const std::string& path) override;
};

#else
// An existing file is opened without sharing: while another program holds it
// open the opening fails, and no other program can open it while lines go in.
class WindowsFileAccess final : public FileAccess {
public:
    WindowsFileAccess();
    ~WindowsFileAccess() override; // closes what is still open
    WindowsFileAccess(const WindowsFileAccess&) = delete;
    WindowsFileAccess& operator=(const WindowsFileAccess&) = delete;

    Opened openExisting(const std::string& path) override;
    int create(const std::string& path) override;
    bool lockExclusive(int fd) override;
    bool heldOpenElsewhere(const std::string& path) override;
    long long size(int fd) override;
    int lastByte(int fd, long long length) override;
    long long write(int fd, const char* data, std::size_t length) override;
    bool syncData(int fd) override;
    bool truncate(int fd, long long length) override;
    void close(int fd) override;
    bool remove(const std::string& path) override;
    void syncFolderOf(const std::string& path) override;

private:
    struct Handles; // descriptor to handle, in result_file_windows.cpp
    std::unique_ptr<Handles> handles_;
};
#endif

// The file access of the system the program is built for (result_file_<system>.cpp).
#ifndef _WIN32
using SystemFileAccess = PosixFileAccess;
#else
using SystemFileAccess = WindowsFileAccess;
#endif

inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// LibreOffice and OpenOffice keep ".~lock.NAME#" beside a document they have open
// and only write it back when the user saves: lines appended meanwhile would be
// lost. The name of that file for path, whose folders end at any of separators.
std::string OfficeLockFileOf(const std::string& path, std::string_view separators);

// The lines (UTF-8) as the file holds them: in codeset, every line followed by CR LF.
std::string EncodeLines(const std::vector<std::string>& lines, const std::string& codeset);

// Appends lines to the result file, all or none. An existing file is locked
// against other writers and left alone while another program holds it open; a
// missing one is created. After any failure the file is left as it was (a file
// made for the write is removed again), so that the same lines can be written
// again later without doubling any of them. Where that cannot be done (the cut
// back fails, or the program dies in the middle), the fragment left at the end has
// no line break, and the next write starts on a line of its own.
class ResultFileWriter {
public:
    using CodesetSource = std::function<std::string()>;

    ResultFileWriter(FileAccess& files, CodesetSource codeset);

    // True once the lines are on the disk. byteOrderMark is the program-wide
    // flag: a file created while it is on, in a UTF-8 codeset, starts with the
    // byte-order mark; a successful append to an existing file turns it off.
    bool write(const std::string& path, const std::vector<std::string>& lines, bool& byteOrderMark);

private:
    std::string textFor(const std::vector<std::string>& lines, bool byteOrderMark) const;
    bool writeLocked(int fd, const std::vector<std::string>& lines, bool byteOrderMark);
    bool writeAll(int fd, const std::string& text);

    FileAccess& files_;
    CodesetSource codeset_;
};

} // namespace qtx
