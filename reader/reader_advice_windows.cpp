/*
 * Words the failed open as a reader held elsewhere; the view of a literal never dangles.
 */
#include "reader/reader_advice.h"

namespace qtx {

std::string_view CannotOpenAdvice()
{
    return "The reader is plugged in, but another program holds it: a second copy of this program "
           "or another tool that talks to the reader. Close it; if that does not help, plug the "
           "reader in again.";
}

} // namespace qtx
