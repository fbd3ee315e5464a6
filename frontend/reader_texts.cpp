// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/reader_texts.h"

#include <QCoreApplication>

namespace qtx {

QString ReaderStatusText(ReaderStatus status)
{
    switch (status) {
    case ReaderStatus::Ready:
        return QCoreApplication::translate("ReaderTexts", "Reader ready");
    case ReaderStatus::NotFound:
        return QCoreApplication::translate("ReaderTexts", "No reader found");
    case ReaderStatus::CannotOpen:
        return QCoreApplication::translate("ReaderTexts", "Reader found but cannot be opened");
    // Nothing is known to tell yet, so this ends in the empty text below, as does a value without
    // a case.
    case ReaderStatus::Unknown:
        break;
    }
    return {};
}

QString CannotOpenAdvice(CannotOpenCause cause)
{
    switch (cause) {
    case CannotOpenCause::AccessRule:
        // The rule file and the guide's section are named literally, so renaming either means
        // changing this text and its translations.
        return QCoreApplication::translate(
            "ReaderTexts",
            "The reader is plugged in, but this user may not open it. Check that the access rule "
            "70-qtx-reader.rules is installed, then log out and in again, or plug the reader in "
            "again. The user guide's section \"Access to the reader (Linux)\" tells more.");
    // The text names two causes because an unplugged reader can end up here as well as one held by
    // another program.
    case CannotOpenCause::OtherProgram:
        return QCoreApplication::translate(
            "ReaderTexts",
            "The reader is plugged in, but it could not be opened: another program, such as a tool "
            "that talks to the reader, has opened it for itself alone, or the reader was unplugged "
            "just then. Close that program; if that does not help, plug the reader in again.");
    }
    // Both cases above return, so only a cause without a case gets here and leaves the operator
    // without advice.
    return {};
}

} // namespace qtx
