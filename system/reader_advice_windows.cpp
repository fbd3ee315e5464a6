#include "system/reader_advice.h"

namespace qtx {

// A HID device needs no access rule here; what keeps it closed is another
// program holding it.
CannotOpenCause CannotOpenCauseOfThisSystem()
{
    return CannotOpenCause::OtherProgram;
}

} // namespace qtx
