#include "system/environment.h"

#include <cstdlib>

namespace qtx {

std::string EnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string RuntimeFolder()
{
    const std::string runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.empty() ? "/tmp/" : runtime + "/";
}

const char* RuntimeFolderDescription()
{
    return "$XDG_RUNTIME_DIR or /tmp";
}

} // namespace qtx
