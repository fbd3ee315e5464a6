#pragma once

#include "frontend/frontend_services.h"

#include "system/clock.h"
#include "system/file_access.h"
#include "system/reader_lock.h"
#include "system/regional_date.h"

#include <memory>

namespace qtx {

// The running system's services, the one place a program builds them: its clock,
// its files, the user's regional date and code page, the machine's reader lock, and one pass of the Qt event
// loop for an operation that waits.
class SystemServices {
public:
    SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const FrontendServices& services() const { return services_; }

private:
    SystemClock clock_;
    std::unique_ptr<FileAccess> files_;
    std::unique_ptr<ReaderLock> readerLock_;
    RegionalShortDate dates_;
    FrontendServices services_;
};

} // namespace qtx
