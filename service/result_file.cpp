#include "service/result_file.h"

#include "service/codeset.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtx {

PosixFileAccess::Opened PosixFileAccess::openExisting(const std::string& path)
{
    // Non-blocking so that a FIFO without a reader fails instead of hanging the
    // tick; it has no effect on a regular file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {-1, errno == ENOENT};
    return {fd, false};
}

int PosixFileAccess::create(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
}

bool PosixFileAccess::lockExclusive(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

long long PosixFileAccess::size(int fd)
{
    // Lines go to regular files only: a device or pipe could not be cut back.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

long long PosixFileAccess::write(int fd, const char* data, std::size_t length)
{
    ssize_t written;
    do
        written = ::write(fd, data, length);
    while (written < 0 && errno == EINTR);
    return written;
}

bool PosixFileAccess::syncData(int fd)
{
    return ::fdatasync(fd) == 0;
}

bool PosixFileAccess::truncate(int fd, long long length)
{
    return ::ftruncate(fd, static_cast<off_t>(length)) == 0;
}

void PosixFileAccess::close(int fd)
{
    ::close(fd);
}

bool PosixFileAccess::remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

void PosixFileAccess::syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string EncodeLines(const std::vector<std::string>& lines, const std::string& codeset)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return ConvertText(text, "UTF-8", codeset);
}

ResultFileWriter::ResultFileWriter(FileAccess& files, CodesetSource codeset)
    : files_(files), codeset_(std::move(codeset))
{}

bool ResultFileWriter::write(const std::string& path, const std::vector<std::string>& lines,
                             bool& byteOrderMark)
{
    FileAccess::Opened file = files_.openExisting(path);
    const bool created = file.missing;
    if (created)
        file.fd = files_.create(path);
    if (file.fd < 0)
        return false;

    bool written = false;
    try {
        // The text is made only once the file is ours: a file that stays locked
        // for a long time costs no more than the attempt to open it.
        written =
            files_.lockExclusive(file.fd) && writeLocked(file.fd, textFor(lines, created && byteOrderMark));
    } catch (...) {
        written = false; // out of memory for the text: the file has not been touched
    }
    if (written && created)
        files_.syncFolderOf(path);
    // A file made for lines that did not get into it goes again, while the lock
    // still keeps other writers out.
    if (!written && created)
        files_.remove(path);
    files_.close(file.fd);
    if (written && !created)
        byteOrderMark = false;
    return written;
}

std::string ResultFileWriter::textFor(const std::vector<std::string>& lines, bool byteOrderMark) const
{
    const std::string codeset = codeset_();
    if (byteOrderMark && IsUtf8Codeset(codeset))
        return Utf8ByteOrderMark + EncodeLines(lines, codeset);
    return EncodeLines(lines, codeset);
}

bool ResultFileWriter::writeLocked(int fd, const std::string& text)
{
    const long long lengthBefore = files_.size(fd);
    if (lengthBefore < 0)
        return false;
    if (writeAll(fd, text) && files_.syncData(fd))
        return true;
    // Cut off whatever part did get in, so that the next attempt neither doubles
    // a line nor continues a broken one.
    if (files_.truncate(fd, lengthBefore))
        files_.syncData(fd);
    return false;
}

bool ResultFileWriter::writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const long long written = files_.write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace qtx
