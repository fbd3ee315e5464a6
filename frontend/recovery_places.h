#pragma once

#include <QString>

#include <string>
#include <vector>

namespace qtx {

// Where the pending lines go when the program ends and the result file cannot
// take them: beside resultFile (empty when none was chosen), then in the user's
// data folder, for when that folder cannot be written either. UTF-8 paths.
std::vector<std::string> RecoveryPlaces(const QString& resultFile);

} // namespace qtx
