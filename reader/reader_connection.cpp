// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_connection.h"

#include <utility>

namespace qtx {

ReaderConnection::ReaderConnection(EventPump letEventsRun) : letEventsRun_(std::move(letEventsRun)) {}

void ReaderConnection::letEventsRun()
{
    // Calling an empty std::function throws std::bad_function_call, so a connection without a pump
    // skips the step and the operation goes on.
    if (letEventsRun_)
        letEventsRun_();
}

void ReaderConnection::setEventPump(EventPump letEventsRun)
{
    letEventsRun_ = std::move(letEventsRun);
}

} // namespace qtx
