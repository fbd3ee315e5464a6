// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/system_services.h"

#include "service/recovery.h"
#include "system/code_page.h"
#include "system/data_folder.h"

#include <QCoreApplication>

namespace qtx {

SystemServices::SystemServices()
    : files_(MakeFileAccess()), readerLock_(MakeMachineReaderLock()), dataFolder_(DataFolder())
{
    // Needs files_ and dataFolder_, both set in the initialiser list by now.
    journal_ = std::make_unique<CardJournal>(*files_, NewJournalPath(dataFolder_));
    // Dereferences journal_, so the journal has to exist first. The reader lock goes in as a bare
    // pointer; readerLock_ keeps ownership, so the bundle must not be used after this object is
    // gone.
    services_ = std::make_unique<FrontendServices>(
        FrontendServices{[] { QCoreApplication::processEvents(); }, *files_, dates_, LocaleCodeset, clock_,
                         *journal_, dataFolder_, readerLock_.get(), KeepComputerAwake});
}

JournalRecovery SystemServices::recoverLinesOfEndedCopies() const
{
    // This writer lasts for the one recovery pass only.
    ResultFileWriter recoveryWriter(*files_, LocaleCodeset);
    return RecoverLinesOfEndedCopies(clock_, *files_, recoveryWriter, dataFolder_, journal_.get());
}

std::vector<WaitingLines> SystemServices::linesOfEndedCopies() const
{
    // Hands over just the path of this copy's journal, where recovery gets the journal itself.
    return LinesOfEndedCopies(*files_, dataFolder_, journal_->path());
}

} // namespace qtx
