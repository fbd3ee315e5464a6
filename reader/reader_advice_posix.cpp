/*
 * Words the failed open as a missing access right; the returned view points at a literal, valid
 * for the whole run.
 */
#include "reader/reader_advice.h"

namespace qtx {

std::string_view CannotOpenAdvice()
{
    return "The reader is plugged in, but this user may not open it. Check that the access rule "
           "70-qtx-reader.rules is installed, then log out and in again, or plug the reader in "
           "again. The README's section \"The reader status line\" tells more.";
}

} // namespace qtx
