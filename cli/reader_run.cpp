// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader_run.h"

#include "frontend/reader_texts.h"
#include "system/reader_advice.h"

#include <QCoreApplication>

namespace qtx::cli {

// Holds the reader messages that several commands share, and the check for numbers typed as
// arguments. The texts are built from the reader's status or the lock's state and end with what
// the user can do next.
QString ReaderBusyText()
{
    return QCoreApplication::translate(
        "cli", "The reader is busy with another program. Run the command again once that program is done.");
}

QString NoReaderText(ReaderStatus status)
{
    if (status == ReaderStatus::CannotOpen)
        return ReaderStatusText(status) + QStringLiteral(". ") +
               CannotOpenAdvice(CannotOpenCauseOfThisSystem());
    // Uses NotFound rather than the status passed in, so whatever is not CannotOpen reads as a
    // missing reader.
    return ReaderStatusText(ReaderStatus::NotFound) +
           QCoreApplication::translate("cli", ". Plug the reader in and run the command again.");
}

void SayWhenReaderLockIsUnusable(CommandContext& context)
{
    const ReaderLock* lock = context.services.readerLock;
    // Without a lock the reason stays empty and nothing is said.
    const std::string reason = lock ? lock->unusableReason() : std::string();
    if (!reason.empty())
        context.err << QString::fromStdString(reason) << Qt::endl;
}

std::optional<int> NumberInRange(const QString& text, int highest)
{
    // Ten digits at most, so that the conversion below cannot overflow: 9999999999 is too big for
    // an int but fits a long long.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Refuses signs, spaces and digits of other scripts, which leaves no negative values to check
    // for. "007" passes and gives 7.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const long long value = text.toLongLong();
    // Compared while still 64 bits wide; after this the value fits an int.
    if (value > highest)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace qtx::cli
