#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// The longest file name the file systems take, in bytes (UTF-8): 255 on Linux;
// Windows counts UTF-16 units, never more than the bytes.
inline constexpr std::size_t LongestFileName = 255;

// The name of the file that takes lines that cannot reach the result file
// resultFileName (a name, no folder): "<result file name>.unsaved-<stamp>.csv",
// stamp as YYYYMMDD-HHMMSS. A name too long for the file system keeps its ending;
// the result name's stem is cut, on a character boundary.
std::string RecoveryFileName(std::string_view resultFileName, std::string_view stamp);

// Where such lines go, the first place that takes them: beside the result file,
// then in the data folder (ending in a separator; none when empty). Without a
// result file the name is that of "results.csv", in the data folder only.
std::vector<std::string> RecoveryPlaces(const std::string& resultFile, const std::string& dataFolder,
                                        std::string_view stamp);

} // namespace qtx
