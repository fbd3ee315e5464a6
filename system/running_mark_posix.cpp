#include "system/running_mark.h"

namespace qtx {

RunningMark::RunningMark() = default;

RunningMark::~RunningMark() = default;

} // namespace qtx
