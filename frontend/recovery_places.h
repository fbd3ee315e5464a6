#pragma once

#include <string>
#include <vector>

namespace qtx {

// Where the pending lines go when the program is made to end and the result file
// cannot take them, stamped with the time now: beside resultFile (empty when none
// was chosen), then in dataFolder, which is made when missing. UTF-8 paths.
std::vector<std::string> RecoveryPlacesNow(const std::string& resultFile, const std::string& dataFolder);

} // namespace qtx
