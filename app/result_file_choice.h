#pragma once

#include <QString>

#include <string>
#include <vector>

class QFileDialog;

// The result file the operator confirms in dialog, with the system's separators;
// empty when the dialog was cancelled. A folder's name typed into the dialog opens
// that folder and asks again.
QString ChooseResultFile(QFileDialog& dialog);

// Where the pending lines go when the program ends and the result file cannot
// take them: beside resultFile (empty when none was chosen), then in the user's
// data folder, for when that folder cannot be written either. UTF-8 paths.
std::vector<std::string> RecoveryPlaces(const QString& resultFile);
