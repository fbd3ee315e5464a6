// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx::cli {

// What the command line's exit code tells a script. For permanent, where the
// lines of the cards it read are when it ends; when several hold, the highest.
enum ExitCode : int {
    Done = 0,           // the reader signalled; for permanent: every card's lines are in
                        // the result file
    NotDone = 1,        // no card, card taken away, a cell that did not verify, reader lost;
                        // for read: a setup or command card, which holds no punches;
                        // for permanent: some lines are in a recovery file (named on err)
    UsageError = 2,     // nothing was sent to the reader; for permanent also: no
                        // place for the journal (no home, no XDG_DATA_HOME), a
                        // database connection string that cannot be read or holds a
                        // password, a database table of another schema version
    NoReader = 3,       // no reader, or one that cannot be opened
    ReaderBusy = 4,     // another program kept the reader; for permanent: another
                        // permanent reader runs on the machine, or who reads
                        // permanently cannot be established
    LinesInJournal = 5, // permanent: some lines are in no file yet, or some rows not in
                        // the database yet; they wait in the journal, and the next
                        // start writes or sends them
    CardsNotKept = 6,   // permanent: some cards were not signalled and their lines
                        // are nowhere: they are to be presented again
    NotPrinted = 7,     // done, but standard output could not be written; for read:
                        // the card was read and signalled, its text not printed; for
                        // permanent: in place of 0 only
};

} // namespace qtx::cli
