#include "result_file_choice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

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
