#pragma once

#include <string_view>

namespace qtx {

// What the operator can do about a reader that is listed but cannot be opened.
// It differs by system: on Linux the access rule is the usual cause, on Windows
// another program holding the reader.
std::string_view CannotOpenAdvice();

} // namespace qtx
