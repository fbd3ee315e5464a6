// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A named mutex in the global namespace, open to every user.
#include "system/reader_lock.h"

#include "system/environment.h"
#include "system/wide_text.h"

#include <windows.h>

#include <sddl.h>

#include <string>

namespace qtx {

namespace {

class NamedMutex : public ReaderLock {
public:
    explicit NamedMutex(const std::string& name)
        : handle_(openShared(WideFromUtf8(name))), reason_(handle_ ? "" : unusable(name, GetLastError()))
    {}
    ~NamedMutex() override
    {
        if (handle_)
            CloseHandle(handle_);
    }
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // An abandoned mutex is the lock of a program
    // that died; it is ours now.
    bool tryLock() override
    {
        if (!handle_)
            return true;
        const DWORD result = WaitForSingleObject(handle_, 0);
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    void unlock() override
    {
        if (handle_)
            ReleaseMutex(handle_);
    }
    std::string unusableReason() const override { return reason_; }

private:
    // Made by a service, the mutex would by default refuse the desktop user.
    static HANDLE openShared(const std::wstring& name)
    {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;GA;;;WD)", SDDL_REVISION_1,
                                                                 &descriptor, nullptr))
            attributes.lpSecurityDescriptor = descriptor;
        HANDLE handle = CreateMutexW(&attributes, FALSE, name.c_str());
        if (descriptor)
            LocalFree(descriptor);
        if (!handle)
            handle = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str());
        return handle;
    }

    static std::string unusable(const std::string& name, DWORD error)
    {
        return "The reader lock " + name + " cannot be used (Windows error " + std::to_string(error) +
               "); another program may use the reader at the same time.";
    }

    HANDLE handle_;
    std::string reason_;
};

} // namespace

std::string ReaderLockName()
{
    const std::string chosen = EnvironmentVariable("QTX_READER_LOCK");
    return chosen.empty() ? "Global\\qtx-basic-reader" : chosen;
}

std::unique_ptr<ReaderLock> MakeMachineReaderLock()
{
    return std::make_unique<NamedMutex>(ReaderLockName());
}

} // namespace qtx
