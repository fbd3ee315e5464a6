#include "frontend/system_services.h"

#include "system/code_page.h"

#include <QCoreApplication>

namespace qtx {

SystemServices::SystemServices()
    : files_(MakeFileAccess()), readerLock_(MakeMachineReaderLock()), services_{[] { QCoreApplication::processEvents(); },
                                                                                *files_,
                                                                                dates_,
                                                                                LocaleCodeset,
                                                                                clock_,
                                                                                readerLock_.get()}
{}

} // namespace qtx
