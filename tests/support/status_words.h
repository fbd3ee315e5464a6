// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_status.h"

// The status line's words for a reader status, for the programs without Qt that
// print what the window would show.
inline const char* StatusWords(qtx::ReaderStatus status)
{
    switch (status) {
    case qtx::ReaderStatus::Ready:
        return "Reader ready";
    case qtx::ReaderStatus::NotFound:
        return "No reader found";
    case qtx::ReaderStatus::CannotOpen:
        return "Reader found but cannot be opened";
    case qtx::ReaderStatus::Unknown:
        break;
    }
    return "";
}
