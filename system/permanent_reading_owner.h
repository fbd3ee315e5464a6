// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// Which of the programs reads cards permanently.
enum class OwnerProgram { Unknown, Window, Station, CommandLine };

// What the owner of permanent reading says about itself, for the operators of
// the programs that are refused.
struct OwnerDescription {
    OwnerProgram program = OwnerProgram::Unknown;
    std::string user;
    long long processId = 0;
    std::string resultFile;
};

// The description as the owner writes it, and read back. Another user's file
// is outside input: reading it keeps to known keys, bounded lengths and valid
// UTF-8, and shows a control character as '?'.
std::string DescriptionText(const OwnerDescription& description);
OwnerDescription ParseDescription(std::string_view text);

// This process as an owner: its user and process id, with program and file.
OwnerDescription ThisProcessAs(OwnerProgram program, std::string resultFile);

// Permanent reading belongs to one program on the whole machine, of whichever
// user. Ownership is a held lock (flock on POSIX, a named mutex on Windows)
// that the system lets go when its holder dies; the holder's description lies
// beside it where every user who takes part can read it. Taking part are the
// users who may write in the lock's folder: root, and those the folder's group
// and mode let in (the package: the reader's group). No other user can hold
// the lock, lay a file or a link in its folder, or describe a holder. The lock and the description sit
// next to the machine's reader lock (system/reader_lock.h), so a
// $QTX_READER_LOCK of a test's own keeps them to that test.
class PermanentReadingOwner {
public:
    PermanentReadingOwner();
    ~PermanentReadingOwner();
    PermanentReadingOwner(const PermanentReadingOwner&) = delete;
    PermanentReadingOwner& operator=(const PermanentReadingOwner&) = delete;

    // Takes ownership when no other program holds it, and writes the
    // description. False when another holds it, and when the lock cannot be
    // trusted or opened: then unusableReason() says why, in one line.
    bool take(const OwnerDescription& description);
    std::string unusableReason() const;
    // The description again, for a result file chosen while holding it.
    void describe(const OwnerDescription& description);
    void release();
    bool holds() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
    std::string unusable_;
};

// The program that owns permanent reading now, as it describes itself; none
// when no program holds it. Called while this process holds it, it names this
// process's own lock as another's: ask PermanentReadingOwner::holds first.
std::optional<OwnerDescription> RunningPermanentReader();

// Why this user's programs could not establish who reads permanently, as take()
// would say it; empty when they can.
std::string PermanentReadingUnusableReason();

} // namespace qtx
