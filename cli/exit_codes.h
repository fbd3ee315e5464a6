// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx::cli {

// What the command line's exit code tells a script.
enum ExitCode : int {
    Done = 0,       // the reader signalled; for permanent: every line reached the file
    NotDone = 1,    // no card, card taken away, a cell that did not verify, reader lost;
                    // for read: a setup or command card, which holds no punches;
                    // for permanent: some lines went to the recovery file
    UsageError = 2, // nothing was sent to the reader; for permanent also: no
                    // place for the journal (no home, no XDG_DATA_HOME)
    NoReader = 3,   // no reader, or one that cannot be opened
    ReaderBusy = 4, // another program kept the reader; for permanent: another
                    // permanent reader runs on the machine, or who reads
                    // permanently cannot be established
    NotPrinted = 5, // done, but standard output could not be written; for read:
                    // the card was read and signalled, its text not printed
};

} // namespace qtx::cli
