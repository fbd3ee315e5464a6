#pragma once

#include "service/result_file.h"
#include "system/held_files.h"

#include <string>

// At start, before this run reads any card: the lines of copies that no longer run
// (a crash, kill -9, a power cut, a lost display) go into their result files or
// recovery files. Lines no file takes wait in their journal for the next start.
void RecoverLinesOfEndedCopies(qtx::HeldFiles& held, qtx::ResultFileWriter& writer,
                               const std::string& dataFolder);
