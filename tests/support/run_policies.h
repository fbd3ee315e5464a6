// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/operation_gate.h"

// The gate's policies by name, for tests that go through every combination.
namespace qtx::test {

inline constexpr RunPolicy QueueWaitingForLock{.whenBusy = WhenBusy::Queue,
                                               .readerLock = ReaderLockUse::Wait};
inline constexpr RunPolicy QueueWithoutLock{.whenBusy = WhenBusy::Queue, .readerLock = ReaderLockUse::None};
inline constexpr RunPolicy DropWaitingForLock{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::Wait};
inline constexpr RunPolicy DropTryingLockOnce{.whenBusy = WhenBusy::Drop,
                                              .readerLock = ReaderLockUse::TryOnce};
inline constexpr RunPolicy DropWithoutLock{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::None};

} // namespace qtx::test
