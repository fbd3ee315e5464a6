// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// Reads the manifest back out of a built program, as Windows does when it starts
// it, and checks what the program relies on: Windows 10/11 behaviour, themed
// controls, long paths, sharp text on every monitor, no elevation, and no code
// page of its own (the result file follows the machine's).
#include <windows.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

std::string ManifestOf(const wchar_t* program)
{
    const HMODULE module =
        LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string text;
    // 24: RT_MANIFEST, which mingw's headers define for narrow names only.
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const HGLOBAL loaded = LoadResource(module, found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        if (bytes)
            text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

struct Requirement {
    const char* what;
    const char* pattern;
    bool present;
};

const Requirement Requirements[] = {
    {"Windows 10/11 in supportedOS", R"(<supportedOS\s+Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}")", true},
    {"Common Controls 6", R"(name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0")", true},
    {"long paths", R"(<longPathAware[^>]*>\s*true\s*</longPathAware>)", true},
    {"PerMonitorV2 DPI awareness", R"(<dpiAwareness[^>]*>\s*PerMonitorV2\s*</dpiAwareness>)", true},
    {"asInvoker", R"(<requestedExecutionLevel\s+level="asInvoker")", true},
    {"no code page of its own", R"(<activeCodePage)", false},
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: manifest-probe PROGRAM.exe\n");
        return 2;
    }
    const std::string manifest = ManifestOf(argv[1]);
    if (manifest.empty()) {
        std::fprintf(stderr, "no manifest (resource 24/1) in the program\n");
        return 1;
    }
    int missing = 0;
    for (const Requirement& requirement : Requirements) {
        const bool found = std::regex_search(manifest, std::regex(requirement.pattern));
        if (found != requirement.present) {
            std::fprintf(stderr, "manifest: %s is wrong\n", requirement.what);
            ++missing;
        }
    }
    if (missing)
        std::fprintf(stderr, "%s\n", manifest.c_str());
    return missing ? 1 : 0;
}
