// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_claim.h"

#include "frontend/permanent_owner_texts.h"
#include "system/environment.h"

#include <QDir>
#include <QFileInfo>

namespace qtx::cli {

std::unique_ptr<PermanentReadingOwner> ClaimPermanentReading(CommandContext& context, const QString& file)
{
    // The readout station's service says so in its unit.
    const OwnerProgram program =
        EnvironmentVariable("QTX_STATION").empty() ? OwnerProgram::CommandLine : OwnerProgram::Station;
    const QString shownFile = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    auto owner = std::make_unique<PermanentReadingOwner>();
    if (owner->take(ThisProcessAs(program, shownFile.toStdString())))
        return owner;
    context.err << SecondPermanentReaderText(RunningPermanentReader().value_or(OwnerDescription{}))
                << Qt::endl;
    return nullptr;
}

RunningPermanentReaderNote::~RunningPermanentReaderNote()
{
    const std::optional<OwnerDescription> running = RunningPermanentReader();
    if (!running)
        return;
    context_.out << PermanentReaderLineText(*running) << Qt::endl;
}

} // namespace qtx::cli
