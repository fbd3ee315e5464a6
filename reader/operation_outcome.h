// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// How a reader operation ended, for a front end that reports more than the
// reader's signal: done (the reader signalled), not done (no card, the card taken
// away, a cell that did not verify, the reader lost on the way), or no reader to
// open at the start.
enum class OperationOutcome { Done, NotDone, NoReader };

} // namespace qtx
