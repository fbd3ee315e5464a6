// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_status.h"

#include <utility>

namespace qtx {

void ReaderStatusBoard::note(ReaderStatus status)
{
    status_ = status;
    if (listener_)
        listener_(status);
}

void ReaderStatusBoard::setListener(Listener listener)
{
    listener_ = std::move(listener);
}

} // namespace qtx
