/*
 * Builds the name and the candidate paths of the file that takes lines the result file cannot
 * take. RecoveryPlaces splits the folder off the path, has RecoveryFileName make one name and puts
 * it behind each folder, so every candidate carries the same name. No file is opened or made here.
 */
#include "service/recovery_file.h"

#include "system/file_access.h"

namespace qtx {

namespace {

// Extensions longer than this are taken as part of the stem.
constexpr std::size_t LongestExtension = 16;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// text cut to at most length bytes, never inside a character.
std::string_view CutAtCharacter(std::string_view text, std::size_t length)
{
    if (text.size() <= length)
        return text;
    // text[length] is the first byte left out; while it continues a character, the cut would split
    // that character. "é" is C3 A9, so cutting "aé" at 2 steps back to 1 and gives "a".
    while (length > 0 && IsContinuationByte(text[length]))
        --length;
    return text.substr(0, length);
}

} // namespace

std::string RecoveryFileName(std::string_view resultFileName, std::string_view stamp)
{
    const std::string ending = ".unsaved-" + std::string(stamp) + ".csv";
    if (resultFileName.size() + ending.size() <= LongestFileName)
        return std::string(resultFileName) + ending;
    std::size_t dot = resultFileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || resultFileName.size() - dot > LongestExtension)
        dot = resultFileName.size();
    const std::string_view extension = resultFileName.substr(dot);
    // With a 15-byte stamp the ending takes 28 bytes and ".csv" another 4, which leaves 223 for
    // the stem.
    const std::size_t room = LongestFileName - ending.size() - extension.size();
    return std::string(CutAtCharacter(resultFileName.substr(0, dot), room)) + std::string(extension) + ending;
}

std::vector<std::string> RecoveryPlaces(const std::string& resultFile, const std::string& dataFolder,
                                        std::string_view stamp)
{
    const std::size_t nameStart = resultFile.find_last_of(PathSeparators()) + 1; // 0 without a folder
    const std::string name =
        RecoveryFileName(resultFile.empty() ? "results.csv" : resultFile.substr(nameStart), stamp);
    std::vector<std::string> places;
    if (!resultFile.empty())
        places.push_back(resultFile.substr(0, nameStart) + name);
    if (!dataFolder.empty())
        places.push_back(dataFolder + name);
    return places;
}

} // namespace qtx
