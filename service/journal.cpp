// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/journal.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace qtx {

namespace {

constexpr char CardKind = 'C';
constexpr char RetargetKind = 'T';

std::uint32_t Checksum(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string Hex8(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

void AddField(std::string& payload, std::string_view field)
{
    payload += std::to_string(field.size());
    payload += ':';
    payload += field;
}

std::string RecordBytes(char kind, const std::string& payload)
{
    return std::string("QJ") + kind + ' ' + std::to_string(payload.size()) + ' ' + Hex8(Checksum(payload)) +
           '\n' + payload + '\n';
}

// A whole number of digits only, or none.
std::optional<std::size_t> Count(std::string_view digits)
{
    if (digits.empty() || digits.size() > 12)
        return std::nullopt;
    std::size_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// The fields of a payload, or none when it does not split into fields exactly.
std::optional<std::vector<std::string>> Fields(std::string_view payload)
{
    std::vector<std::string> fields;
    while (!payload.empty()) {
        const std::size_t colon = payload.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto length = Count(payload.substr(0, colon));
        if (!length || *length > payload.size() - colon - 1)
            return std::nullopt;
        fields.emplace_back(payload.substr(colon + 1, *length));
        payload.remove_prefix(colon + 1 + *length);
    }
    return fields;
}

struct Record {
    char kind;
    std::vector<std::string> fields;
};

// The record at the start of bytes, and how many bytes it takes; none when it is
// not all there or does not check.
std::optional<std::pair<Record, std::size_t>> NextRecord(std::string_view bytes)
{
    const std::size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos || headerEnd < 5 || bytes.substr(0, 2) != "QJ" || bytes[3] != ' ')
        return std::nullopt;
    const std::string_view header = bytes.substr(4, headerEnd - 4);
    const std::size_t space = header.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const auto length = Count(header.substr(0, space));
    const std::string_view checksum = header.substr(space + 1);
    if (!length || *length >= bytes.size() - headerEnd - 1)
        return std::nullopt;
    const std::string_view payload = bytes.substr(headerEnd + 1, *length);
    if (bytes[headerEnd + 1 + *length] != '\n' || checksum != Hex8(Checksum(payload)))
        return std::nullopt;
    auto fields = Fields(payload);
    if (!fields)
        return std::nullopt;
    return std::pair{Record{bytes[2], std::move(*fields)}, headerEnd + 2 + *length};
}

} // namespace

std::string CardRecordBytes(const JournalRecord& record)
{
    std::string payload;
    AddField(payload, record.resultFile);
    for (const std::string& line : record.lines)
        AddField(payload, line);
    return RecordBytes(CardKind, payload);
}

std::string RetargetRecordBytes(const std::string& resultFile)
{
    std::string payload;
    AddField(payload, resultFile);
    return RecordBytes(RetargetKind, payload);
}

std::vector<JournalRecord> ParseJournal(std::string_view bytes)
{
    std::vector<JournalRecord> records;
    while (const auto next = NextRecord(bytes)) {
        const auto& [record, length] = *next;
        bytes.remove_prefix(length);
        if (record.fields.empty())
            break;
        if (record.kind == CardKind) {
            records.push_back({record.fields.front(), {record.fields.begin() + 1, record.fields.end()}});
        } else if (record.kind == RetargetKind) {
            for (JournalRecord& earlier : records)
                earlier.resultFile = record.fields.front();
        } else {
            break;
        }
    }
    return records;
}

CardJournal::CardJournal(HeldFiles& files, std::string path) : files_(files), path_(std::move(path)) {}

CardJournal::~CardJournal()
{
    if (!file_.valid())
        return;
    // Lines still in it wait for the next start.
    if (goodLength_ == 0 && !cutOwed_)
        files_.remove(std::move(file_), path_);
    else
        files_.close(std::move(file_));
}

bool CardJournal::add(const std::string& resultFile, const std::vector<std::string>& lines)
{
    if (!file_.valid())
        file_ = files_.createHeld(path_);
    const bool wasEmpty = goodLength_ == 0;
    if (!file_.valid() || !append(CardRecordBytes({resultFile, lines})))
        return false;
    target_ = wasEmpty || target_ == resultFile ? std::optional(resultFile) : std::nullopt;
    return true;
}

void CardJournal::retarget(const std::string& resultFile)
{
    if (goodLength_ == 0 || target_ == resultFile)
        return;
    if (append(RetargetRecordBytes(resultFile)))
        target_ = resultFile;
}

void CardJournal::clear()
{
    if (goodLength_ == 0 && !cutOwed_)
        return;
    goodLength_ = 0;
    target_.reset();
    cutOwed_ = !cutToGoodLength();
}

std::vector<JournalRecord> CardJournal::records() const
{
    if (!file_.valid())
        return {};
    const std::optional<std::string> bytes = files_.readAll(file_);
    return bytes ? ParseJournal(*bytes) : std::vector<JournalRecord>{};
}

bool CardJournal::append(const std::string& bytes)
{
    // Lines that have reached their file must not come back after a crash, and no
    // record may follow a torn one.
    if (cutOwed_ && !cutToGoodLength())
        return false;
    if (!files_.append(file_, bytes)) {
        cutOwed_ = !cutToGoodLength();
        return false;
    }
    goodLength_ += static_cast<long long>(bytes.size());
    return true;
}

bool CardJournal::cutToGoodLength()
{
    if (!files_.truncate(file_, goodLength_))
        return false;
    cutOwed_ = false;
    return true;
}

std::string NewJournalPath(const std::string& folder)
{
    std::random_device random;
    const std::uint64_t unique = (std::uint64_t{random()} << 32) ^ random();
    char name[40];
    std::snprintf(name, sizeof name, "journal-%016llx", static_cast<unsigned long long>(unique));
    return folder + name + std::string(JournalSuffix);
}

} // namespace qtx
