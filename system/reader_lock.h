// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace qtx {

// The program that holds the reader lock, as far as the system tells.
struct LockHolder {
    int processId = 0;
    std::string name; // empty when the system does not say
};

// One lock for the reader, shared by every program on the machine and every user
// of it (the station service and the desktop user alike), so that two programs
// never mix their exchanges with the reader. The kernel lets it go when its
// holder dies.
class ReaderLock {
public:
    virtual ~ReaderLock() = default;

    // Takes the lock when no one holds it; never waits. Returns whether it did.
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Why the lock cannot be had at all, in one line for the operator; empty
    // when it works. Such a lock takes every tryLock, so that the reader still
    // works, but two programs may then mix their exchanges: the front end says so.
    virtual std::string unusableReason() const { return {}; }

    // Who holds the lock while tryLock fails, when the system tells that cheaply;
    // nothing when it does not.
    virtual std::optional<LockHolder> holder() const { return std::nullopt; }
};

// The machine's reader lock. On POSIX a lock file, by default
// /run/lock/qtx-basic-reader.lock (else in $XDG_RUNTIME_DIR or /tmp when
// /run/lock cannot be written), never followed when it is a link and made
// writable for every user only when this program creates it; on Windows the named mutex
// Global\qtx-basic-reader. $QTX_READER_LOCK names another file or mutex, so
// that tests keep to their own.
std::unique_ptr<ReaderLock> MakeMachineReaderLock();

// Where the machine's reader lock lies, as MakeMachineReaderLock takes it.
std::string ReaderLockName();

} // namespace qtx
