// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

#include "locked_file.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

inline constexpr std::uint16_t ReaderVendorId = 0x2047;
inline constexpr std::uint16_t ReaderProductId = 0x0301;

// The desk as the program (through the preloaded library) and qtx-desk share it,
// kept in a state file in the desk's folder.
struct DeskState {
    std::vector<HidDevice> devices; // in the order they are listed, readers included
    bool readerPlugged = true;      // an unplugged reader is not listed
    bool readerOpenable = true;     // a denied reader is listed but cannot be opened
    std::optional<Card> card;       // the card lying on the reader, if any
    int signals = 0;
    long long replyDelayUs = 0; // how long the reader takes to answer each command

    // One reader at /dev/hidraw0, plugged in, no card.
    static DeskState initial();

    bool operator==(const DeskState&) const = default;
};

bool IsReader(const HidDevice& device);

// A state text that cannot be read; the message names the line.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string FormatState(const DeskState& state);
// Throws StateError.
DeskState ParseState(std::string_view text);

// Shows the state to the program's desk: the devices it lists, the card, the
// signal count and the reply delay.
void ApplyState(const DeskState& state, SimulatedDesk& desk);
// Takes back what the program changed: the card's cells and the signal count.
void TakeChanges(DeskState& state, const SimulatedDesk& desk);

// The desk's folder: $QTX_DESK_DIR, or qtx-desk in $XDG_RUNTIME_DIR (else /tmp);
// on Windows qtx-desk in the user's temporary folder. As UTF-8.
std::string DeskFolder();

// The state file "state" and the lock file "lock" in a desk folder (created when
// missing). Every read-modify-write holds the lock; a new state is written to a
// temporary file and renamed over the old one, so no reader ever sees half a file.
// Failures throw std::runtime_error.
class StateFile {
public:
    explicit StateFile(std::string folder);
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    // Holds the lock for its lifetime.
    class Lock {
    public:
        explicit Lock(const StateFile& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const StateFile& file_;
    };

    // Under the lock. None when there is no state file yet.
    std::optional<std::string> readText() const;
    void writeText(const std::string& text) const;

    const std::string& folder() const { return folder_; }
    std::string statePath() const { return folder_ + "/state"; }

private:
    std::string folder_;
    FileLock lock_;
};

// Under the lock: the state in the file, or the initial state when there is none.
// Throws StateError for a damaged file.
DeskState LoadState(const StateFile& file);

} // namespace desk
