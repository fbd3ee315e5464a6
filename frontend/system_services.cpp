#include "frontend/system_services.h"

#include "service/codeset.h"

#include <QCoreApplication>

namespace qtx {

SystemServices::SystemServices()
    : services_{[] { QCoreApplication::processEvents(); }, files_, dates_, LocaleCodeset, clock_}
{}

} // namespace qtx
