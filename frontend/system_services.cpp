#include "frontend/system_services.h"

#include "frontend/start_up_recovery.h"

#include "system/code_page.h"
#include "system/data_folder.h"

#include <QCoreApplication>

namespace qtx {

SystemServices::SystemServices()
    : files_(MakeFileAccess()), readerLock_(MakeMachineReaderLock()), dataFolder_(DataFolder()),
      held_(MakeHeldFiles())
{
    // Before this copy reads a card: the lines of copies that ended without
    // writing them go to their files first.
    ResultFileWriter recoveryWriter(*files_, LocaleCodeset);
    RecoverLinesOfEndedCopies(*held_, recoveryWriter, dataFolder_);
    journal_ = std::make_unique<CardJournal>(*held_, NewJournalPath(dataFolder_));
    services_ = std::make_unique<FrontendServices>(
        FrontendServices{[] { QCoreApplication::processEvents(); }, *files_, dates_, LocaleCodeset, clock_,
                         *journal_, dataFolder_, readerLock_.get(), KeepComputerAwake});
}

} // namespace qtx
