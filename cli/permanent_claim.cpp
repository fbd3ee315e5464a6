// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_claim.h"

#include "frontend/permanent_owner_texts.h"
#include "system/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qtx::cli {

// The caller has to keep the returned owner for as long as it reads; a null pointer means the
// refusal has already been written to err.
std::unique_ptr<PermanentReadingOwner> ClaimPermanentReading(CommandContext& context, const QString& file)
{
    // The readout station's service says so in its unit.
    const OwnerProgram program =
        EnvironmentVariable("QTX_STATION").empty() ? OwnerProgram::CommandLine : OwnerProgram::Station;
    // Made absolute because another program, started in another folder, may show this path to its
    // user.
    const QString shownFile = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    auto owner = std::make_unique<PermanentReadingOwner>();
    if (owner->take(ThisProcessAs(program, shownFile.toStdString())))
        return owner;
    // A failed take() has two causes: ownership cannot be established at all, or another program
    // has it. That program may end before it is asked about, so an empty description stands in
    // when none is found any more.
    if (const std::string reason = owner->unusableReason(); !reason.empty())
        context.err << OwnershipUnusableText(reason) << Qt::endl;
    else
        context.err << SecondPermanentReaderText(RunningPermanentReader().value_or(OwnerDescription{}))
                    << Qt::endl;
    return nullptr;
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

// Writes in the destructor, so a command declares the note before the output it is to follow, and
// the context must outlive it.
RunningPermanentReaderNote::~RunningPermanentReaderNote()
{
    const std::optional<OwnerDescription> running = RunningPermanentReader();
    // No running reader and no reason means nothing is printed.
    if (!running) {
        // Refused, permanent says why; status says it too rather than "none runs".
        if (const std::string reason = PermanentReadingUnusableReason(); !reason.empty())
            context_.out << OwnershipUnusableText(reason) << Qt::endl;
        return;
    }
    context_.out << PermanentReaderLineText(*running) << Qt::endl;
}

} // namespace qtx::cli
