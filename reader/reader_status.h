// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <functional>

namespace qtx {

// What the last look at the reader found: a reader with the system's IDs listed
// and opened, listed but not openable, or not listed at all. Unknown until the
// first look.
enum class ReaderStatus { Unknown, Ready, NotFound, CannotOpen };

// Keeps the last status learned and tells it to a listener at every look, also
// when it has not changed, so the listener knows when the reader was last seen.
class ReaderStatusBoard {
public:
    using Listener = std::function<void(ReaderStatus)>;

    ReaderStatus status() const { return status_; }
    void note(ReaderStatus status);
    void setListener(Listener listener);

private:
    ReaderStatus status_ = ReaderStatus::Unknown;
    Listener listener_;
};

} // namespace qtx
