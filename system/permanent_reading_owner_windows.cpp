// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A named mutex open to every user, in the global namespace when the machine
// allows it; the description in a file of the shared program data that every
// user may read and write.
#include "system/permanent_reading_owner.h"

#include "system/environment.h"
#include "system/reader_lock.h"
#include "system/wide_text.h"

#include <windows.h>

#include <sddl.h>

#include <chrono>
#include <thread>

namespace qtx {

namespace {

// Security attributes from an SDDL text, freed with the object.
class SharedAttributes {
public:
    // When the conversion fails, the descriptor stays null and Windows gives the new object its
    // default security; the caller is not told.
    explicit SharedAttributes(const wchar_t* sddl)
    {
        if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor_,
                                                                 nullptr))
            attributes_.lpSecurityDescriptor = descriptor_;
    }
    // The conversion allocates with LocalAlloc, hence LocalFree. What get() returns points into
    // this object, so it must outlive the create call that uses it.
    ~SharedAttributes()
    {
        if (descriptor_)
            LocalFree(descriptor_);
    }
    SharedAttributes(const SharedAttributes&) = delete;
    SharedAttributes& operator=(const SharedAttributes&) = delete;
    SECURITY_ATTRIBUTES* get() { return &attributes_; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{sizeof attributes_, nullptr, FALSE};
};

// The name to try first and, for a global one the machine refuses, the
// session's own.
std::wstring mutexName(bool local)
{
    // For a reader lock named Global\qtx-basic-reader this gives
    // Global\qtx-basic-reader-permanent, or Local\qtx-basic-reader-permanent when local is set. A
    // name without the global prefix comes out the same both times.
    std::wstring name = WideFromUtf8(ReaderLockName() + "-permanent");
    const std::wstring global = L"Global\\";
    if (local && name.compare(0, global.size(), global) == 0)
        return L"Local\\" + name.substr(global.size());
    return name;
}

// Null when neither name can be had; otherwise the caller closes the handle. Without create
// nothing is made, so a mere look leaves no mutex behind.
HANDLE openMutex(bool create)
{
    SharedAttributes everyone(L"D:(A;;GA;;;WD)");
    for (const bool local : {false, true}) {
        const std::wstring name = mutexName(local);
        // FALSE leaves a new mutex unowned: ownership comes only from the wait in take(), whether
        // the mutex was made or found.
        HANDLE handle = create ? CreateMutexW(everyone.get(), FALSE, name.c_str()) : nullptr;
        // Creating asks for full access to a mutex that exists already and can be refused; this
        // asks only for the rights to wait and to release.
        if (!handle)
            handle = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str());
        if (handle)
            return handle;
    }
    return nullptr;
}

// In the shared program data; beside a test's own mutex in the temporary folder.
std::string descriptionPath()
{
    if (!EnvironmentVariable("QTX_READER_LOCK").empty()) {
        std::string name = ReaderLockName();
        // The mutex name becomes a plain file name: Local\test:1 gives
        // Local-test-1-permanent.owner.
        for (char& c : name)
            if (c == '\\' || c == '/' || c == ':')
                c = '-';
        return RuntimeFolder() + name + "-permanent.owner";
    }
    std::string folder = EnvironmentVariable("ProgramData");
    if (folder.empty())
        folder = "C:\\ProgramData";
    folder += "\\qtx-basic\\";
    // The result is not needed: the call also fails when the folder exists, and a folder that
    // could not be made shows when the file is opened.
    CreateDirectoryW(FileNameFromUtf8(folder).c_str(), nullptr);
    return folder + "permanent-owner.txt";
}

// Never through a link: the reparse point itself is opened, and refused.
HANDLE openDescription(bool write)
{
    SharedAttributes everyone(L"D:(A;;FRFW;;;WD)");
    // The holder keeps its handle open until release(), so everything is shared to let others read
    // meanwhile. The attributes count only when the file is created, and reading never creates it.
    HANDLE file = CreateFileW(
        FileNameFromUtf8(descriptionPath()).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, write ? everyone.get() : nullptr,
        write ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        CloseHandle(file);
        return nullptr;
    }
    return file;
}

// The file is cut where its pointer stands, so the pointer goes back first; a 40-byte text over
// one of 60 then leaves no tail. Empty text just empties the file.
void replaceText(HANDLE file, const std::string& text)
{
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    DWORD written = 0;
    if (!text.empty())
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace

// Exists only while the mutex is owned. The description may be null even then, since ownership
// does not depend on the file.
struct PermanentReadingOwner::Held {
    HANDLE mutex = nullptr;
    HANDLE description = nullptr;
};

PermanentReadingOwner::PermanentReadingOwner() = default;

PermanentReadingOwner::~PermanentReadingOwner()
{
    release();
}

bool PermanentReadingOwner::take(const OwnerDescription& description)
{
    if (held_)
        return true;
    unusable_.clear();
    HANDLE mutex = openMutex(true);
    if (!mutex) {
        unusable_ =
            "the permanent reader's mutex cannot be opened (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // Another program's look at the owner holds the mutex for a moment only.
    // An abandoned mutex is the ownership of a program that died: ours now.
    constexpr int Attempts = 5;
    // Five tries, each followed by 10 ms, give up after about 50 ms. unusable_ then stays empty,
    // which tells a mutex held elsewhere from one that failed.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const DWORD result = WaitForSingleObject(mutex, 0);
        // Windows gives the mutex to the waiting thread, not to the process, so release() and the
        // destructor must run on the thread that called take().
        if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
            held_ = std::make_unique<Held>();
            held_->mutex = mutex;
            // Comes after held_ is set, because describe() does nothing without it.
            describe(description);
            return true;
        }
        if (result != WAIT_TIMEOUT) {
            unusable_ =
                "the permanent reader's mutex cannot be taken (error " + std::to_string(GetLastError()) + ")";
            CloseHandle(mutex);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    CloseHandle(mutex);
    return false;
}

std::string PermanentReadingOwner::unusableReason() const
{
    return unusable_;
}

void PermanentReadingOwner::describe(const OwnerDescription& description)
{
    if (!held_)
        return;
    // The handle is kept for later calls; after a failed open the next call tries again.
    if (!held_->description)
        held_->description = openDescription(true);
    if (held_->description)
        replaceText(held_->description, DescriptionText(description));
}

void PermanentReadingOwner::release()
{
    if (!held_)
        return;
    // Emptied while the mutex is still owned: once it is released, the next holder may already
    // have written its own text here.
    if (held_->description) {
        replaceText(held_->description, {});
        CloseHandle(held_->description);
    }
    ReleaseMutex(held_->mutex);
    CloseHandle(held_->mutex);
    held_.reset();
}

bool PermanentReadingOwner::holds() const
{
    return held_ != nullptr;
}

std::optional<OwnerDescription> RunningPermanentReader()
{
    HANDLE mutex = openMutex(false);
    if (!mutex)
        return std::nullopt;
    const DWORD result = WaitForSingleObject(mutex, 0);
    const bool free = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    // A successful wait took the mutex, abandoned or not, so it must be given back before the
    // handle is closed.
    if (free)
        ReleaseMutex(mutex);
    CloseHandle(mutex);
    if (free || result != WAIT_TIMEOUT)
        return std::nullopt;
    // Without a readable file the defaults are returned, program Unknown and process id 0, so the
    // caller still learns that there is an owner.
    OwnerDescription description;
    if (HANDLE file = openDescription(false)) {
        char text[4096];
        DWORD length = 0;
        if (ReadFile(file, text, sizeof text, &length, nullptr) && length > 0)
            description = ParseDescription(std::string_view(text, length));
        CloseHandle(file);
    }
    return description;
}

std::string PermanentReadingUnusableReason()
{
    // No reason is worked out here; a mutex that cannot be opened is reported by unusableReason()
    // after take().
    return {};
}

OwnerDescription ThisProcessAs(OwnerProgram program, std::string resultFile)
{
    wchar_t name[257];
    DWORD length = sizeof name / sizeof name[0];
    // On success the length counts the closing null, so a four-letter name gives 5 and 4
    // characters are converted. On failure the user stays empty.
    const std::string user = GetUserNameW(name, &length) && length > 0
                                 ? Utf8FromWide(std::wstring_view(name, length - 1))
                                 : std::string();
    return {program, user, static_cast<long long>(GetCurrentProcessId()), std::move(resultFile)};
}

} // namespace qtx
