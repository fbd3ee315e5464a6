// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "app_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace qtx {

void LoadAppResources()
{
    static const bool loaded = (initIcons(), true);
    (void)loaded;
}

} // namespace qtx
