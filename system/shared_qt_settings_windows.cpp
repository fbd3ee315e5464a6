// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The registry key is taken whole, every value with its type and bytes and every
// key below it, and put back the same way.
#include "system/shared_qt_settings.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qtx {

namespace {

// Snapshots one registry key of the current user when the guard is made and restores it when the
// guard ends. The read runs from snapshotOfSettings into readKey, which collects values and then,
// through readSubkeys, calls itself for each child, so the tree is held as nested RegistryKey
// objects. The destructor takes a second snapshot, and only if the two differ does it delete the
// key and have writeKey rebuild the saved tree.
const wchar_t* const SettingsKey = L"Software\\QtProject";

struct RegistryValue {
    std::wstring name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    bool operator==(const RegistryValue&) const = default;
};

struct RegistryKey {
    std::wstring name;
    std::vector<RegistryValue> values;
    std::vector<RegistryKey> subkeys;

    bool operator==(const RegistryKey&) const = default;
};

// Holds one of three outcomes: readable with a key, readable without one (the key was absent), or
// unreadable. The destructor removes the key in the second case but touches nothing in the third,
// so the two must stay distinct.
struct Snapshot {
    bool readable = true;
    std::optional<RegistryKey> key; // none: there is no key

    bool operator==(const Snapshot&) const = default;
};

class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey()
    {
        if (handle)
            RegCloseKey(handle);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY handle = nullptr;
};

bool readValues(HKEY key, DWORD longestName, DWORD largestData, std::vector<RegistryValue>& values)
{
    for (DWORD i = 0;; ++i) {
        // The longest name is reported without its closing null, hence the extra character: a
        // longest name of 11 needs a buffer of 12. The call overwrites both lengths with the
        // actual sizes, so they are set afresh for each value.
        std::wstring name(longestName + 1, L'\0');
        DWORD nameLength = longestName + 1;
        RegistryValue value;
        value.data.resize(largestData);
        DWORD dataSize = largestData;
        const LONG result = RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &value.type,
                                          value.data.data(), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS)
            return true;
        // A value that has outgrown the sizes queried earlier also ends here, so the read fails
        // rather than keeping a cut-off value.
        if (result != ERROR_SUCCESS)
            return false;
        name.resize(nameLength);
        value.name = std::move(name);
        value.data.resize(dataSize);
        values.push_back(std::move(value));
    }
}

std::optional<RegistryKey> readKey(HKEY parent, const std::wstring& name);

bool readSubkeys(HKEY key, DWORD longestName, std::vector<RegistryKey>& subkeys)
{
    for (DWORD i = 0;; ++i) {
        std::wstring name(longestName + 1, L'\0');
        DWORD nameLength = longestName + 1;
        const LONG result =
            RegEnumKeyExW(key, i, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS)
            return true;
        if (result != ERROR_SUCCESS)
            return false;
        name.resize(nameLength);
        std::optional<RegistryKey> subkey = readKey(key, name);
        // One unreadable child fails its parent and so on up to the root, because restoring a
        // partial tree after the delete would lose that child.
        if (!subkey)
            return false;
        subkeys.push_back(std::move(*subkey));
    }
}

// The key with everything below it; none when it cannot be read whole.
std::optional<RegistryKey> readKey(HKEY parent, const std::wstring& name)
{
    OpenKey key;
    if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &key.handle) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD longestSubkey = 0;
    DWORD longestValueName = 0;
    DWORD largestData = 0;
    if (RegQueryInfoKeyW(key.handle, nullptr, nullptr, nullptr, nullptr, &longestSubkey, nullptr, nullptr,
                         &longestValueName, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    RegistryKey read;
    read.name = name;
    if (!readValues(key.handle, longestValueName, largestData, read.values) ||
        !readSubkeys(key.handle, longestSubkey, read.subkeys))
        return std::nullopt;
    return read;
}

Snapshot snapshotOfSettings()
{
    OpenKey probe;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &probe.handle);
    // Only this error counts as absence; after any other, readKey decides whether the settings are
    // readable.
    if (opened == ERROR_FILE_NOT_FOUND)
        return {};
    std::optional<RegistryKey> key = readKey(HKEY_CURRENT_USER, SettingsKey);
    return key ? Snapshot{true, std::move(key)} : Snapshot{false, {}};
}

void writeKey(HKEY parent, const RegistryKey& saved)
{
    OpenKey key;
    if (RegCreateKeyExW(parent, saved.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key.handle, nullptr) != ERROR_SUCCESS)
        return;
    for (const RegistryValue& value : saved.values)
        RegSetValueExW(key.handle, value.name.c_str(), 0, value.type, value.data.data(),
                       static_cast<DWORD>(value.data.size()));
    // Children are created relative to this key's handle, so the parent has to exist and stay open
    // first.
    for (const RegistryKey& subkey : saved.subkeys)
        writeKey(key.handle, subkey);
}

} // namespace

struct SharedQtSettingsGuard::Saved {
    Snapshot snapshot;
};

SharedQtSettingsGuard::SharedQtSettingsGuard() : saved_(std::make_unique<Saved>(Saved{snapshotOfSettings()}))
{}

SharedQtSettingsGuard::~SharedQtSettingsGuard()
{
    const Snapshot& before = saved_->snapshot;
    // A second snapshot that cannot be read differs from a readable one, so it leads to a restore
    // too.
    if (!before.readable || snapshotOfSettings() == before)
        return;
    // writeKey only adds and overwrites. With a=1 saved and a=2, b=3 present now, writing alone
    // would leave b behind. When no key was saved, this delete is the whole restore.
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
    if (before.key)
        writeKey(HKEY_CURRENT_USER, *before.key);
}

} // namespace qtx
