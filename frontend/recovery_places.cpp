#include "frontend/recovery_places.h"

#include "service/permanent_reader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qtx {

std::vector<std::string> RecoveryPlaces(const QString& resultFile)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo result(resultFile);
    const QString name = QString::fromStdString(RecoveryFileName(
        result.fileName().isEmpty() ? "results.csv" : result.fileName().toStdString(), stamp.toStdString()));
    std::vector<std::string> places;
    if (!resultFile.isEmpty())
        places.push_back(QDir::toNativeSeparators(result.dir().filePath(name)).toStdString());
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataFolder.isEmpty() && QDir().mkpath(dataFolder))
        places.push_back(QDir::toNativeSeparators(QDir(dataFolder).filePath(name)).toStdString());
    return places;
}

} // namespace qtx
