// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_claim.h"

#include "frontend/permanent_owner_texts.h"
#include "system/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <thread>

namespace qtx::cli {

bool RefusalReminder::due(const QString& text, std::chrono::steady_clock::time_point now)
{
    // A changed text is said at once and starts the minute anew; the same text is held back until
    // 60 s have passed since it was last said. Said at 0 s, it is not due at 55 s and is due at 60
    // s.
    if (saidAt_ && text == said_ && now - *saidAt_ < Interval)
        return false;
    said_ = text;
    saidAt_ = now;
    return true;
}

namespace {

// Why permanent reading cannot be had now, in one line.
QString RefusalText(const PermanentReadingOwner& owner)
{
    // The owner's own reason goes first: when ownership cannot be established, there is no other
    // reader to blame.
    if (const std::string reason = owner.unusableReason(); !reason.empty())
        return OwnershipUnusableText(reason);
    // The other reader may have ended since take() failed; the text is then made from an empty
    // description.
    return SecondPermanentReaderText(RunningPermanentReader().value_or(OwnerDescription{}));
}

// Waits for the next try, the events running meanwhile; false when the program
// is asked to end first.
bool WaitToTryAgain(CommandContext& context)
{
    // The steady clock keeps the wait at its length when the computer's time is set meanwhile.
    const auto until = std::chrono::steady_clock::now() + RetryInterval;
    while (std::chrono::steady_clock::now() < until) {
        if (context.endRequested())
            return false;
        context.services.letEventsRun();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Asked once more, since the events of the last pass may have brought the request.
    return !context.endRequested();
}

} // namespace

std::unique_ptr<PermanentReadingOwner> ClaimPermanentReading(CommandContext& context, const QString& file)
{
    // The readout station's service says so in its unit.
    const bool station = !EnvironmentVariable("QTX_STATION").empty();
    const OwnerProgram program = station ? OwnerProgram::Station : OwnerProgram::CommandLine;
    const QString shownFile = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    RefusalReminder reminder;
    for (;;) {
        auto owner = std::make_unique<PermanentReadingOwner>();
        if (owner->take(ThisProcessAs(program, shownFile.toStdString()))) {
            if (reminder.saidAny())
                context.err << QCoreApplication::translate("cli", "Permanent reading could be taken now; "
                                                                  "the station reads cards.")
                            << Qt::endl;
            return owner;
        }
        // The reason is read from the owner that failed, so this has to come before owner.reset()
        // below.
        const QString refusal = RefusalText(*owner);
        if (!station) {
            context.err << refusal << Qt::endl;
            return nullptr;
        }
        // Restarted by its service, the station would say it every few seconds.
        if (reminder.due(refusal, std::chrono::steady_clock::now()))
            context.err << refusal << ' '
                        << QCoreApplication::translate("cli", "The station tries again every %1 s, and says "
                                                              "this again every minute while it lasts.")
                               .arg(RetryInterval.count())
                        << Qt::endl;
        // Let go before the wait: each try makes an owner of its own, and the failed one does not
        // last through the pause.
        owner.reset();
        // An end asked for during the wait gives no owner and no further line; the caller takes
        // that like a refusal.
        if (!WaitToTryAgain(context))
            return nullptr;
    }
}

bool HasDataFolderForJournal(CommandContext& context)
{
    if (!context.services.dataFolder.empty())
        return true;
    context.err << QCoreApplication::translate(
                       "cli", "No permanent reader starts: this user has no home folder and XDG_DATA_HOME is "
                              "not set, so the journal of signalled cards would have no place where the next "
                              "start finds it.")
                << Qt::endl;
    return false;
}

RunningPermanentReaderNote::~RunningPermanentReaderNote()
{
    // Looked up here and not in the constructor, so the line tells who reads when the command is
    // over.
    const std::optional<OwnerDescription> running = RunningPermanentReader();
    if (!running) {
        // Refused, permanent says why; status says it too rather than "none runs".
        if (const std::string reason = PermanentReadingUnusableReason(); !reason.empty())
            context_.out << OwnershipUnusableText(reason) << Qt::endl;
        return;
    }
    context_.out << PermanentReaderLineText(*running) << Qt::endl;
}

} // namespace qtx::cli
