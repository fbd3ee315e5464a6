#pragma once

#include "frontend/frontend_services.h"

#include "card/clock.h"
#include "service/regional_date.h"
#include "service/result_file.h"

namespace qtx {

// The running system's services, the one place a program builds them: its clock,
// its files, the user's regional date and code page, and one pass of the Qt event
// loop for an operation that waits.
class SystemServices {
public:
    SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const FrontendServices& services() const { return services_; }

private:
    SystemClock clock_;
    SystemFileAccess files_;
    RegionalShortDate dates_;
    FrontendServices services_;
};

} // namespace qtx
