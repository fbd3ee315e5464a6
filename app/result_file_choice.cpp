#include "result_file_choice.h"

#include "service/permanent_reader.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A folder's name typed into the dialog comes back as a file named after the
// folder, with the default suffix added; the operator meant to open the folder.
QString folderMeantBy(const QString& chosen, const QString& defaultSuffix)
{
    const QFileInfo file(chosen);
    if (file.isDir())
        return chosen;
    const QString suffix = u'.' + defaultSuffix;
    if (file.exists() || !chosen.endsWith(suffix))
        return {};
    const QString withoutSuffix = chosen.chopped(suffix.size());
    return QFileInfo(withoutSuffix).isDir() ? withoutSuffix : QString();
}

} // namespace

QString ChooseResultFile(QFileDialog& dialog)
{
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString folder = folderMeantBy(chosen, dialog.defaultSuffix());
        if (folder.isEmpty())
            return QDir::toNativeSeparators(chosen);
        dialog.setDirectory(folder); // and ask again, in that folder
    }
    return {};
}

std::vector<std::string> RecoveryPlaces(const QString& resultFile)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo result(resultFile);
    const QString name = QString::fromStdString(qtx::RecoveryFileName(
        result.fileName().isEmpty() ? "results.csv" : result.fileName().toStdString(), stamp.toStdString()));
    std::vector<std::string> places;
    if (!resultFile.isEmpty())
        places.push_back(QDir::toNativeSeparators(result.dir().filePath(name)).toStdString());
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataFolder.isEmpty() && QDir().mkpath(dataFolder))
        places.push_back(QDir::toNativeSeparators(QDir(dataFolder).filePath(name)).toStdString());
    return places;
}
