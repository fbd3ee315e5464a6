// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/permanent_owner_texts.h"

#include <QCoreApplication>

namespace qtx {

namespace {

QString programText(OwnerProgram program)
{
    switch (program) {
    case OwnerProgram::Window:
        return QCoreApplication::translate("PermanentOwnerTexts", "the window of qtx-basic");
    case OwnerProgram::Station:
        return QCoreApplication::translate("PermanentOwnerTexts", "the station");
    case OwnerProgram::CommandLine:
        return QCoreApplication::translate("PermanentOwnerTexts", "qtx-basic-cli permanent");
    case OwnerProgram::Unknown:
        // Shares the text after the switch with values that have no case here.
        break;
    }
    return QCoreApplication::translate("PermanentOwnerTexts", "another program");
}

// "the station (user qtx-basic)", with the process id when asked for.
QString whoText(const OwnerDescription& owner, bool withProcess)
{
    // Collects only what is known about the owner. User anna and process 412 give "the station
    // (user anna, process 412)"; without the process it is "the station (user anna)", and with
    // neither there are no brackets.
    QStringList details;
    if (!owner.user.empty())
        details << QCoreApplication::translate("PermanentOwnerTexts", "user %1")
                       .arg(QString::fromStdString(owner.user));
    // An id of 0 or below counts as not known and is left out.
    if (withProcess && owner.processId > 0)
        details << QCoreApplication::translate("PermanentOwnerTexts", "process %1").arg(owner.processId);
    if (details.isEmpty())
        return programText(owner.program);
    return programText(owner.program) + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
}

} // namespace

QString RunningPermanentReaderText(const OwnerDescription& owner)
{
    // Without a result file the sentence must not name one, so it has a wording of its own.
    if (owner.resultFile.empty())
        return QCoreApplication::translate("PermanentOwnerTexts", "%1 reads cards permanently")
            .arg(whoText(owner, false));
    // Both values go into one arg() call, which fills the markers in a single pass. Chained calls
    // would take a %2 inside the user's name for the marker of the file.
    return QCoreApplication::translate("PermanentOwnerTexts", "%1 reads cards into %2")
        .arg(whoText(owner, false), QString::fromStdString(owner.resultFile));
}

QString PermanentReaderLineText(const OwnerDescription& owner)
{
    return QCoreApplication::translate("PermanentOwnerTexts", "Permanent reader: %1.")
        .arg(RunningPermanentReaderText(owner));
}

QString SecondPermanentReaderText(const OwnerDescription& owner)
{
    // The wording of RunningPermanentReaderText(), but with the process id, so that the operator
    // can find the running program. Keep the source texts the same in both places, as they share
    // their translations.
    const QString running =
        owner.resultFile.empty()
            ? QCoreApplication::translate("PermanentOwnerTexts", "%1 reads cards permanently")
                  .arg(whoText(owner, true))
            : QCoreApplication::translate("PermanentOwnerTexts", "%1 reads cards into %2")
                  .arg(whoText(owner, true), QString::fromStdString(owner.resultFile));
    // The running text becomes part of this sentence, which is why it has no full stop of its own.
    return QCoreApplication::translate("PermanentOwnerTexts",
                                       "A permanent reader already runs: %1. A second one does not "
                                       "start, so that no card is read twice.")
        .arg(running);
}

QString OwnershipUnusableText(const std::string& reason)
{
    // The reason follows "because" and is followed by a full stop, so it should read as a clause
    // without one.
    return QCoreApplication::translate("PermanentOwnerTexts",
                                       "No permanent reader starts: who reads cards permanently on this "
                                       "machine cannot be established, because %1.")
        .arg(QString::fromStdString(reason));
}

QString ClickNotCarriedOutText(const std::optional<OwnerDescription>& owner)
{
    // With no owner given, the text starts with "another program"; a given owner is named with its
    // user but without the process id.
    return QCoreApplication::translate("PermanentOwnerTexts",
                                       "%1 kept the reader busy; the click was not carried out")
        .arg(owner ? whoText(*owner, false) : programText(OwnerProgram::Unknown));
}

} // namespace qtx
