#pragma once

#include <QString>

class QFileDialog;

// The result file the operator confirms in dialog, with the system's separators;
// empty when the dialog was cancelled. A folder's name typed into the dialog opens
// that folder and asks again.
QString ChooseResultFile(QFileDialog& dialog);
