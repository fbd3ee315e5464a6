/*
 * Makes sure of the data folder, then has EmptyAbandonedJournals() recover the lines with a stamp
 * of the local time; without a folder it does nothing.
 */
#include "frontend/start_up_recovery.h"

#include "service/journal_recovery.h"

#include <QDateTime>
#include <QDir>

void RecoverLinesOfEndedCopies(qtx::HeldFiles& held, qtx::ResultFileWriter& writer,
                               const std::string& dataFolder)
{
    if (dataFolder.empty() || !QDir().mkpath(QString::fromStdString(dataFolder)))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    qtx::EmptyAbandonedJournals(held, writer, dataFolder, stamp.toStdString());
}
