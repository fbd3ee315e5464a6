// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/waiting_lines.h"

#include "service/journal.h"

#include <algorithm>

namespace qtx {

std::vector<WaitingLines> LinesOfEndedCopies(FileAccess& files, const std::string& dataFolder,
                                             const std::string& ownJournal)
{
    std::vector<WaitingLines> waiting;
    if (dataFolder.empty())
        return waiting;
    for (const std::string& path : files.list(dataFolder, JournalSuffix)) {
        if (path == ownJournal)
            continue;
        // Held only while it is read: a running copy's fails to open, and so is left
        // out. Read only: a journal in a read-only folder is looked at as well.
        const FileHandle journal = files.open(path, OpenMode::HoldExistingToRead).file;
        if (!journal.valid())
            continue;
        const std::optional<std::string> bytes = files.readAll(journal);
        if (!bytes)
            continue;
        for (const JournalEntry& entry : ReadJournal(*bytes).entries) {
            if (entry.done || entry.record.lines.empty())
                continue;
            const std::string& file = entry.record.resultFile;
            auto found = std::find_if(waiting.begin(), waiting.end(),
                                      [&](const WaitingLines& w) { return w.resultFile == file; });
            if (found == waiting.end())
                found = waiting.insert(waiting.end(), {file, 0});
            found->lines += entry.record.lines.size();
        }
    }
    return waiting;
}

} // namespace qtx
