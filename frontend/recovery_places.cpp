/*
 * Takes the local time to the second as a stamp, makes a named data folder if needed, and lets
 * RecoveryPlaces() build the paths.
 */
#include "frontend/recovery_places.h"

#include "service/recovery_file.h"

#include <QDateTime>
#include <QDir>

namespace qtx {

std::vector<std::string> RecoveryPlacesNow(const std::string& resultFile, const std::string& dataFolder)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!dataFolder.empty())
        QDir().mkpath(QString::fromStdString(dataFolder));
    return RecoveryPlaces(resultFile, dataFolder, stamp.toStdString());
}

} // namespace qtx
