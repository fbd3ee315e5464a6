// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/journal.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

namespace qtx {

namespace {

// 'C' is the card of earlier versions: no card name, and only signalled cards.
constexpr char OldCardKind = 'C';
// These letters stand in the third byte of a record's header and choose the case in TakeIn.
// Journals on disk hold them, so a letter must keep its meaning.
constexpr char CardKind = 'R';
constexpr char OldRetargetKind = 'T';
constexpr char RetargetKind = 'P';
constexpr char SignalKind = 'S';
// 'W' notes a write by its place in the file only: earlier versions, and a file
// that could not be read before the write.
constexpr char PlaceWriteKind = 'W';
constexpr char WriteKind = 'L';
constexpr char ExpectKind = 'E';
constexpr char AgainKind = 'A';
constexpr char DoneKind = 'D';
constexpr char RowCardKind = 'N';
constexpr char CommittedKind = 'K';
constexpr char RowsWaitKind = 'Y';
// The fields of a row card before its lines.
constexpr std::size_t RowCardFields = 9;

// The hash parameter lets a sum go on from an earlier one: hashing the kind first and the payload
// from there equals hashing both as one text. The multiplication wraps at 32 bits, as FNV-1a
// expects.
std::uint32_t Checksum(std::string_view bytes, std::uint32_t hash = 2166136261u) // FNV-1a
{
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // the sum would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Eight lower-case digits with leading zeros, so that checksums compare as text and a reader knows
// their length in advance. The ninth char holds the terminator.
std::string Hex8(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

// The length goes before the bytes, so a field may hold colons or line breaks without escaping:
// "31" becomes "2:31", an empty field "0:".
void AddField(std::string& payload, std::string_view field)
{
    payload += std::to_string(field.size());
    payload += ':';
    payload += field;
}

// The records of earlier versions check their payload only; the kind is checked
// as well now.
bool KindChecked(char kind)
{
    return kind != OldCardKind && kind != OldRetargetKind;
}

std::uint32_t RecordChecksum(char kind, std::string_view payload)
{
    return KindChecked(kind) ? Checksum(payload, Checksum(std::string_view(&kind, 1))) : Checksum(payload);
}

// A header line, the payload and a closing line break. A retarget to "a.txt" has the payload
// "5:a.txt" and the header "QJP 7 " with eight checksum digits. The length counts the payload
// only, not the line break after it.
std::string RecordBytes(char kind, const std::string& payload)
{
    return std::string("QJ") + kind + ' ' + std::to_string(payload.size()) + ' ' +
           Hex8(RecordChecksum(kind, payload)) + '\n' + payload + '\n';
}

// A whole number of digits only, or none.
std::optional<std::size_t> Count(std::string_view digits)
{
    // Twelve digits at most, so that the sum below cannot overflow 64 bits, whatever a damaged
    // file holds.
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
    // "2:313:abc" gives "31" and "abc". An empty payload gives an empty list, not none; NextRecord
    // refuses that itself.
    std::vector<std::string> fields;
    while (!payload.empty()) {
        const std::size_t colon = payload.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto length = Count(payload.substr(0, colon));
        // The length is held against what is left after the colon, by subtraction, so that a huge
        // length cannot wrap around.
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

enum class Found { Record, Unfinished, Bad };

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsKnownKind(char kind)
{
    return std::string_view("CRTPSWLEAD").find(kind) != std::string_view::npos;
}

// Whether payload, cut short before length bytes, is the start of fields.
bool StartOfFields(std::string_view payload, std::size_t length)
{
    // Adds up the fields at their full length, the cut one included. With length 7, "5:a.t" is a
    // fair start, as 2 + 5 fits; "9:a" is not, as 2 + 9 goes past the payload.
    std::size_t used = 0;
    while (!payload.empty()) {
        const std::size_t colon = payload.find(':');
        const std::string_view digits = payload.substr(0, colon);
        // Without a colon, digits is all that is left: the bytes may have ended inside a field's
        // length.
        if (colon == std::string_view::npos)
            return digits.size() <= 12 && std::all_of(digits.begin(), digits.end(), IsDigit);
        const auto fieldLength = Count(digits);
        if (!fieldLength)
            return false;
        used += colon + 1 + *fieldLength;
        if (used > length)
            return false;
        payload.remove_prefix(colon + 1);
        if (payload.size() <= *fieldLength)
            return true;
        payload.remove_prefix(*fieldLength);
    }
    return true;
}

// Whether bytes, up to their end, are the start of a record: what a program that
// ended while the record went in leaves behind. No field holds a zero byte, so
// zeros (the disk lost the data after a power cut) are never that.
bool StartOfRecord(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    std::size_t at = 0;
    // Takes one byte if there is one and it is accepted. A refused byte rules a record out below
    // only when bytes are left, so a cut at any place in the header passes.
    const auto next = [&](auto accepts) { return at < bytes.size() && accepts(bytes[at]) && (++at, true); };
    const auto ended = [&] { return at == bytes.size(); };
    const auto is = [](char wanted) { return [wanted](char c) { return c == wanted; }; };
    if (!next(is('Q')) && !ended())
        return false;
    if (!next(is('J')) && !ended())
        return false;
    // At the end of the bytes 'C' only fills the place: the function returns before the checksum
    // needs kind.
    const char kind = ended() ? 'C' : bytes[at];
    if (!next(IsKnownKind) && !ended())
        return false;
    if (!next(is(' ')) && !ended())
        return false;
    const std::size_t digitsAt = at;
    while (next(IsDigit)) {
    }
    const auto length = Count(bytes.substr(digitsAt, at - digitsAt));
    if (ended())
        return at - digitsAt <= 12;
    if (!length || !next(is(' ')))
        return false;
    const std::size_t checksumAt = at;
    // Stops after eight digits, so that a ninth fails the test for the line break instead of being
    // taken in.
    while (at - checksumAt < 8 && next([](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); })) {
    }
    if (ended())
        return true;
    if (at - checksumAt != 8 || !next(is('\n')))
        return false;
    const std::string_view payload = bytes.substr(at);
    // The checksum cannot be tried on a partial payload, so only its division into fields is
    // tested.
    if (payload.size() < *length)
        return StartOfFields(payload, *length);
    // All but the line break that ends it.
    return payload.size() == *length && bytes.substr(checksumAt, 8) == Hex8(RecordChecksum(kind, payload)) &&
           Fields(payload);
}

// The record at the start of bytes, and how many bytes it takes. Unfinished: the
// start of a record, cut short by the end of the bytes; Bad: bytes that are no
// record.
std::pair<Found, std::optional<std::pair<Record, std::size_t>>> NextRecord(std::string_view bytes)
{
    using Next = std::pair<Found, std::optional<std::pair<Record, std::size_t>>>;
    const auto cut = [bytes]() -> Next {
        return {StartOfRecord(bytes) ? Found::Unfinished : Found::Bad, {}};
    };
    constexpr auto bad = std::pair{Found::Bad, std::nullopt};
    const std::size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos)
        return cut();
    // The least length makes bytes[2] and bytes[3] part of the header, and the cut at 4 valid.
    if (headerEnd < 5 || bytes.substr(0, 2) != "QJ" || bytes[3] != ' ')
        return bad;
    const std::string_view header = bytes.substr(4, headerEnd - 4);
    const std::size_t space = header.find(' ');
    if (space == std::string_view::npos)
        return bad;
    const auto length = Count(header.substr(0, space));
    const std::string_view checksum = header.substr(space + 1);
    if (!length)
        return bad;
    // The payload needs one more byte for its line break, hence >= and not >: with length 7 and 7
    // bytes left, the record is still cut short.
    if (*length >= bytes.size() - headerEnd - 1)
        return cut();
    const std::string_view payload = bytes.substr(headerEnd + 1, *length);
    if (bytes[headerEnd + 1 + *length] != '\n' || checksum != Hex8(RecordChecksum(bytes[2], payload)))
        return bad;
    auto fields = Fields(payload);
    // A record without fields is refused here, which is why TakeIn may use fields.front() without
    // a test.
    if (!fields || fields->empty())
        return bad;
    // Both line breaks count as taken. For the payload "5:a.txt" the header's break is at 14, so
    // the record takes 14 + 2 + 7 = 23 bytes.
    return {Found::Record, std::pair{Record{bytes[2], std::move(*fields)}, headerEnd + 2 + *length}};
}

// Where the next record may begin after bad bytes: the next header's mark. One
// inside a payload is passed over as well, as it does not check.
std::size_t NextHeader(std::string_view bytes)
{
    // The search starts at 1, past a mark that has just failed. This way at least one byte is
    // dropped and the reading loop comes to an end.
    const std::size_t at = bytes.find("QJ", 1);
    return at == std::string_view::npos ? bytes.size() : at;
}

std::string Decimal(long long value)
{
    return std::to_string(value);
}

// Takes what Count takes: digits only, at most twelve. A minus sign gives none.
std::optional<long long> Number(const std::string& digits)
{
    const auto value = Count(digits);
    if (!value)
        return std::nullopt;
    return static_cast<long long>(*value);
}

std::optional<std::uint32_t> Hex(const std::string& digits)
{
    if (digits.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

} // namespace

std::uint32_t JournalChecksum(std::string_view bytes)
{
    return Checksum(bytes);
}

// The card's field is written even when empty, as TakeIn looks for the lines from the third field
// on.
std::string CardRecordBytes(const JournalRecord& record, const std::string& card)
{
    std::string payload;
    AddField(payload, record.resultFile);
    AddField(payload, card);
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

// card is an index from 0 in the order of the journal's cards, the same as in
// JournalContents::entries.
std::string SignalRecordBytes(std::size_t card)
{
    std::string payload;
    AddField(payload, Decimal(static_cast<long long>(card)));
    return RecordBytes(SignalKind, payload);
}

// Covers the cards from first up to, but not including, end. Six fixed fields come first, then
// three for each line; TakeIn holds the kind chosen at the end against that count.
std::string WriteRecordBytes(std::size_t first, std::size_t end, const JournalWrite& write)
{
    std::string payload;
    AddField(payload, write.path);
    AddField(payload, Decimal(static_cast<long long>(first)));
    AddField(payload, Decimal(static_cast<long long>(end)));
    AddField(payload, Decimal(write.lengthBefore));
    AddField(payload, Decimal(write.count));
    AddField(payload, Hex8(write.checksum));
    for (const JournalWrite::Line& line : write.lines) {
        AddField(payload, Decimal(static_cast<long long>(line.place)));
        AddField(payload, Decimal(line.standingBefore));
        AddField(payload, line.bytes);
    }
    return RecordBytes(write.lines.empty() ? PlaceWriteKind : WriteKind, payload);
}

JournalWrite JournalWriteOf(const std::string& path, const Appending& appending,
                            const std::vector<std::size_t>& places)
{
    // The range of cards stays 0 here; WriteRecordBytes gets it as its own arguments.
    JournalWrite write{path,
                       0,
                       appending.lengthBefore,
                       static_cast<long long>(appending.text.size()),
                       JournalChecksum(appending.text),
                       {}};
    // Without the counts before, only the place can tell.
    if (appending.standing.size() != appending.lines.size() ||
        (!places.empty() && places.size() != appending.lines.size()))
        return write;
    // With no places given, line k gets place k; otherwise places[k] tells it. The sizes were
    // compared above, so all three lists can be indexed alike.
    for (std::size_t k = 0; k < appending.lines.size(); ++k)
        write.lines.push_back({places.empty() ? k : places[k], appending.standing[k], appending.lines[k]});
    return write;
}

std::string ExpectRecordBytes(const ExpectedCard& expected)
{
    std::string payload;
    AddField(payload, expected.card);
    AddField(payload, expected.place);
    AddField(payload, expected.recoveryFile ? "1" : "0");
    return RecordBytes(ExpectKind, payload);
}

std::string AgainRecordBytes(const std::string& card)
{
    std::string payload;
    AddField(payload, card);
    return RecordBytes(AgainKind, payload);
}

// The nine fields before the lines must keep the order TakeIn reads them in, and their number must
// stay equal to RowCardFields.
std::string RowCardRecordBytes(const JournalRecord& record, const std::string& card, const DatabaseRow& row)
{
    std::string payload;
    AddField(payload, record.resultFile);
    AddField(payload, card);
    AddField(payload, row.station);
    AddField(payload, Decimal(row.record));
    AddField(payload, row.stationName);
    AddField(payload, Decimal(row.cardNumber));
    AddField(payload, row.readAt);
    AddField(payload, row.punches);
    AddField(payload, row.eventCentreLine);
    for (const std::string& line : record.lines)
        AddField(payload, line);
    return RecordBytes(RowCardKind, payload);
}

std::string CommittedRecordBytes(const std::vector<long long>& records)
{
    std::string payload;
    for (const long long record : records)
        AddField(payload, Decimal(record));
    return RecordBytes(CommittedKind, payload);
}

std::string RowsWaitRecordBytes(const std::string& why)
{
    std::string payload;
    AddField(payload, why);
    return RecordBytes(RowsWaitKind, payload);
}

// end is a count: 2 marks cards 0 and 1 as done.
std::string DoneRecordBytes(std::size_t end)
{
    std::string payload;
    AddField(payload, Decimal(static_cast<long long>(end)));
    return RecordBytes(DoneKind, payload);
}

namespace {

// Takes in one record that checked; false for one of a kind or shape unknown.
bool TakeIn(const Record& record, JournalContents& contents)
{
    std::vector<JournalEntry>& entries = contents.entries;
    const std::vector<std::string>& fields = record.fields;
    switch (record.kind) {
    case OldCardKind:
        // Taken in as signalled and without a name, since its record stands for a signalled card.
        // It can therefore not become a card expected again.
        entries.push_back({{fields.front(), {fields.begin() + 1, fields.end()}}, {}, true, nullptr});
        contents.expected.clear();
        contents.lastCardExpected.reset();
        return true;
    case CardKind:
        if (fields.size() < 2)
            return false;
        entries.push_back({{fields[0], {fields.begin() + 2, fields.end()}}, fields[1], false, nullptr});
        // Any card read ends what was expected before it.
        contents.expected.clear();
        // An index and not a pointer, as entries moves its elements when it grows. ReadJournal
        // drops it at the end if the card was signalled after all.
        contents.lastCardExpected = entries.size() - 1;
        return true;
    case RowCardKind: {
        if (fields.size() < RowCardFields)
            return false;
        const auto record = Number(fields[3]);
        const auto cardNumber = Number(fields[5]);
        if (!record || !cardNumber)
            return false;
        JournalEntry entry{
            {fields[0], {fields.begin() + RowCardFields, fields.end()}}, fields[1], false, nullptr};
        entry.row = DatabaseRow{fields[2], *record,   fields[4], static_cast<int>(*cardNumber),
                                fields[6], fields[7], fields[8]};
        // A row handed over from an ended copy is no card read now.
        const bool handedOver = fields[1].empty() && entry.record.lines.empty();
        // Marked signalled and done, as the row alone was handed over: it has no lines to write
        // and no card to present again. It still takes a place among the entries, which later
        // indexes count.
        entry.signalled = handedOver;
        entry.done = handedOver;
        entries.push_back(std::move(entry));
        if (!handedOver) {
            contents.expected.clear();
            contents.lastCardExpected = entries.size() - 1;
        }
        return true;
    }
    case CommittedKind:
        for (const std::string& field : fields) {
            const auto record = Number(field);
            if (!record)
                return false;
            for (JournalEntry& entry : entries)
                if (entry.row && entry.row->record == *record)
                    entry.committed = true;
        }
        return true;
    case RowsWaitKind:
        if (fields.size() != 1)
            return false;
        // Each such record replaces the one before, so the last reason noted stands.
        contents.rowsWaitWhy = fields[0];
        return true;
    case ExpectKind:
        if (fields.size() != 3)
            return false;
        contents.expected.push_back({fields[0], fields[1], fields[2] == "1"});
        return true;
    case AgainKind:
        std::erase_if(contents.expected, [&](const ExpectedCard& e) { return e.card == fields[0]; });
        // The last card read is kept apart from the expected list, so it has to be ended here as
        // well.
        if (contents.lastCardExpected && entries[*contents.lastCardExpected].card == fields[0])
            contents.lastCardExpected.reset();
        return true;
    case DoneKind: {
        const auto end = Number(fields.front());
        if (!end)
            return false;
        // Bounded by the entries read so far, so that an end too large cannot reach past them.
        for (long long i = 0; i < *end && i < static_cast<long long>(entries.size()); ++i)
            entries[static_cast<std::size_t>(i)].done = true;
        return true;
    }
    case OldRetargetKind:
    case RetargetKind:
        // Applies to all cards before it; a card added later carries its own result file.
        for (JournalEntry& earlier : entries)
            earlier.record.resultFile = fields.front();
        return true;
    case SignalKind: {
        const auto index = Number(fields.front());
        // An index that fits no entry is passed over without calling the journal damaged.
        if (index && *index < static_cast<long long>(entries.size()))
            entries[static_cast<std::size_t>(*index)].signalled = true;
        return true;
    }
    case PlaceWriteKind:
    case WriteKind: {
        // Six fields are a write known by place only, nine one with a single line, twelve one with
        // two; seven fit no shape. The kind must agree with the count.
        if (fields.size() < 6 || (fields.size() - 6) % 3 != 0 ||
            (record.kind == PlaceWriteKind) != (fields.size() == 6))
            return false;
        const auto first = Number(fields[1]);
        const auto end = Number(fields[2]);
        const auto lengthBefore = Number(fields[3]);
        const auto count = Number(fields[4]);
        const auto checksum = Hex(fields[5]);
        if (!first || !end || !lengthBefore || !count || !checksum)
            return false;
        // One note shared by all cards of the range, freed with the last entry that holds it.
        auto write = std::make_shared<JournalWrite>(
            JournalWrite{fields[0], static_cast<std::size_t>(*first), *lengthBefore, *count, *checksum, {}});
        for (std::size_t i = 6; i < fields.size(); i += 3) {
            const auto place = Number(fields[i]);
            const auto standing = Number(fields[i + 1]);
            if (!place || !standing)
                return false;
            write->lines.push_back({static_cast<std::size_t>(*place), *standing, fields[i + 2]});
        }
        // A later write over the same cards replaces the earlier note, so an entry ends with the
        // last write tried for it.
        for (long long i = *first; i < *end && i < static_cast<long long>(entries.size()); ++i)
            entries[static_cast<std::size_t>(i)].write = write;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// Goes through the bytes record by record, each one changing contents, so the order in the file
// matters: indexes and "all earlier cards" refer to the entries taken in so far. Bad bytes set
// damaged and are skipped up to the next mark; a cut record at the end stops the reading and
// leaves its offset in unfinishedAt.
JournalContents ReadJournal(std::string_view bytes)
{
    JournalContents contents;
    const std::size_t length = bytes.size();
    while (!bytes.empty()) {
        const auto [found, next] = NextRecord(bytes);
        // A record that checks but that TakeIn refuses is treated like bad bytes: damaged is set
        // and the search goes on.
        if (found == Found::Record && TakeIn(next->first, contents)) {
            bytes.remove_prefix(next->second);
            continue;
        }
        if (found == Found::Unfinished) {
            contents.unfinishedAt = length - bytes.size();
            break;
        }
        contents.damaged = true;
        bytes.remove_prefix(NextHeader(bytes));
    }
    // Decided only now, as the signal's record comes after the card's.
    if (contents.lastCardExpected) {
        const JournalEntry& last = contents.entries[*contents.lastCardExpected];
        if (last.signalled || last.card.empty())
            contents.lastCardExpected.reset();
    }
    return contents;
}

std::vector<JournalRecord> ParseJournal(std::string_view bytes)
{
    std::vector<JournalRecord> records;
    // The contents live as long as the loop, since the range is a member of the temporary, so the
    // records can be moved out.
    for (JournalEntry& entry : ReadJournal(bytes).entries)
        records.push_back(std::move(entry.record));
    return records;
}

CardJournal::CardJournal(FileAccess& files, std::string path) : files_(files), path_(std::move(path)) {}

CardJournal::~CardJournal()
{
    if (!file_.valid())
        return;
    // Lines still in it wait for the next start.
    if (goodLength_ == 0 && !cutOwed_)
        files_.remove(file_, path_);
    file_.close();
}

bool CardJournal::add(const std::string& resultFile, const std::vector<std::string>& lines,
                      const std::string& card, const std::optional<DatabaseRow>& row)
{
    if (!file_.valid()) {
        // Opened with the first record that needs it, so a run without cards creates no file.
        file_ = files_.open(path_, OpenMode::CreateHeld).file;
        if (!file_.valid()) {
            noteError();
            return false;
        }
    }
    // Read before the append, which raises goodLength_.
    const bool wasEmpty = goodLength_ == 0;
    if (!append(row ? RowCardRecordBytes({resultFile, lines}, card, *row)
                    : CardRecordBytes({resultFile, lines}, card))) {
        // Remembers that bytes of a refused card may still be in the file: something was tried and
        // could not be cut off again.
        uncutCard_ = uncutCard_ || (appendWrote_ && cutOwed_);
        return false;
    }
    ++cards_;
    if (row)
        ++rowsWaiting_;
    // target_ is the one result file shared by the cards, or none once they differ. After "a" and
    // then "b" it is empty, so the next retarget is written whatever its file.
    target_ = wasEmpty || target_ == resultFile ? std::optional(resultFile) : std::nullopt;
    expected_.clear();
    lastCard_ = card;
    lastUnsignalled_ = !card.empty();
    return true;
}

void CardJournal::signalled()
{
    if (cards_ == 0)
        return;
    // Cleared before the note is tried: in this run the card counts as signalled even if the
    // journal cannot take the record.
    lastUnsignalled_ = false;
    append(SignalRecordBytes(cards_ - 1), false);
}

void CardJournal::retarget(const std::string& resultFile)
{
    // Nothing to redirect in an empty journal, and no record is spent when the cards already point
    // to that file.
    if (goodLength_ == 0 || target_ == resultFile)
        return;
    if (append(RetargetRecordBytes(resultFile)))
        target_ = resultFile;
}

bool CardJournal::writing(const std::string& path, const Appending& appending)
{
    // No card after done_ means no lines on their way, so there is nothing to note and the caller
    // may go on.
    if (cards_ == done_)
        return true;
    // The cards noted as done keep the note of the write that put them in place.
    return append(WriteRecordBytes(done_, cards_, JournalWriteOf(path, appending)));
}

// Called when the lines are in their file. The journal is either cut to nothing or, while it is
// still needed for expected cards or waiting rows, gets a done record. False means that neither
// could be done.
bool CardJournal::clear()
{
    if (goodLength_ == 0 && !cutOwed_)
        return true;
    if (expectsCards() || rowsWaiting_ > 0) {
        // Cut, the journal would forget the card it expects, or rows the database
        // does not have yet; noted as done, the lines are not written again.
        if (done_ == cards_)
            return true;
        if (!append(DoneRecordBytes(cards_)))
            return false;
        done_ = cards_;
        return true;
    }
    // The counts go back to 0 before the cut is tried. If it fails, cutOwed_ keeps append from
    // adding behind the old bytes until a later cut succeeds.
    goodLength_ = 0;
    cards_ = 0;
    done_ = 0;
    rowsWaiting_ = 0;
    // Makes cursors from before the cut stale; rowsFrom starts those again from 0.
    ++cuts_;
    target_.reset();
    // Tried twice at once: a cut that fails once may be a passing fault.
    cutOwed_ = !cutToGoodLength() && !cutToGoodLength();
    return !cutOwed_;
}

bool CardJournal::retryCut()
{
    return !cutOwed_ || cutToGoodLength();
}

bool CardJournal::expectAgain(const std::vector<ExpectedCard>& cards)
{
    std::string bytes;
    for (const ExpectedCard& card : cards)
        if (!card.card.empty())
            bytes += ExpectRecordBytes(card);
    if (bytes.empty())
        return true;
    // Expected in this run even when this journal cannot take them: the ended
    // copy's journal, which holds them on the disk, then stays for the next start.
    for (const ExpectedCard& card : cards)
        if (!card.card.empty())
            expected_.push_back(card);
    if (!file_.valid()) {
        file_ = files_.open(path_, OpenMode::CreateHeld).file;
        if (!file_.valid()) {
            noteError();
            return false;
        }
    }
    // All records go in as one append, so a failure does not count some of them as good.
    return append(bytes);
}

std::optional<ExpectedCard> CardJournal::expected(const std::string& card) const
{
    if (card.empty())
        return std::nullopt;
    // The last card comes before the list. It has no place noted, as it was read in this run and
    // not handed over.
    if (lastUnsignalled_ && card == lastCard_)
        return ExpectedCard{card, {}, false};
    const auto found = std::find_if(expected_.begin(), expected_.end(),
                                    [&](const ExpectedCard& e) { return e.card == card; });
    if (found == expected_.end())
        return std::nullopt;
    return *found;
}

void CardJournal::presentedAgain(const std::string& card)
{
    // Should this note be lost, the card is expected once more: the operator
    // presents another card, and that ends it.
    if (!append(AgainRecordBytes(card)))
        return;
    std::erase_if(expected_, [&](const ExpectedCard& e) { return e.card == card; });
    if (card == lastCard_)
        lastUnsignalled_ = false;
}

bool CardJournal::expectsCards() const
{
    return !expected_.empty() || lastUnsignalled_;
}

bool CardJournal::takeRows(const std::vector<DatabaseRow>& rows)
{
    if (rows.empty())
        return true;
    if (!file_.valid()) {
        file_ = files_.open(path_, OpenMode::CreateHeld).file;
        if (!file_.valid()) {
            noteError();
            return false;
        }
    }
    std::string bytes;
    // An empty card name and no lines are what TakeIn recognises a handed-over row by.
    for (const DatabaseRow& row : rows)
        bytes += RowCardRecordBytes({}, {}, row);
    if (!append(bytes))
        return false;
    // Counted as cards whose lines are done: the file has nothing to wait for.
    cards_ += rows.size();
    // Moves done_ only if no card was open before. With 3 cards all done, two rows make both
    // counts 5; with only 2 done, done_ stays 2, so that the open card remains in the range of the
    // next write.
    if (done_ + rows.size() == cards_)
        done_ = cards_;
    rowsWaiting_ += rows.size();
    return true;
}

bool CardJournal::committed(const std::vector<long long>& records)
{
    // Also keeps a record without fields out of the file, which would read back as damage.
    if (records.empty())
        return true;
    if (!append(CommittedRecordBytes(records)))
        return false;
    // Bounded, so that the unsigned count cannot wrap below 0.
    rowsWaiting_ -= std::min(rowsWaiting_, records.size());
    return true;
}

void CardJournal::rowsWaitBecause(const std::string& why)
{
    // Written without sync, and its result is not used: the reason only informs, and no row
    // depends on it.
    append(RowsWaitRecordBytes(why), false);
}

// Reads from the cursor up to max rows and leaves the cursor after the last record taken, so that
// the next call goes on there. Other records are passed over, the committed ones among them: rows
// already sent come back if the cursor is set before them.
std::vector<DatabaseRow> CardJournal::rowsFrom(RowCursor& cursor, std::size_t max) const
{
    std::vector<DatabaseRow> rows;
    // A cursor from before a cut, or past the good bytes, points to nothing valid and starts again
    // at the beginning.
    if (cursor.cuts != cuts_ || cursor.offset > goodLength_)
        cursor = {0, cuts_};
    // Pieces of this size; a record longer than one is read with twice as much.
    std::size_t piece = 64 * 1024;
    while (rows.size() < max && cursor.offset < goodLength_) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<long long>(goodLength_ - cursor.offset, static_cast<long long>(piece)));
        const std::optional<std::string> read = files_.readAt(file_, cursor.offset, want);
        if (!read || read->empty())
            break;
        std::string_view rest = *read;
        // Short of the journal's end, anything but a whole record may be one the
        // piece cut short: read again from its start.
        const bool toTheEnd = cursor.offset + static_cast<long long>(read->size()) >= goodLength_;
        bool tookAny = false;
        while (rows.size() < max && !rest.empty()) {
            const auto [found, next] = NextRecord(rest);
            if (found == Found::Unfinished || (found != Found::Record && !toTheEnd))
                break;
            const std::size_t taken = found == Found::Record ? next->second : NextHeader(rest);
            if (found == Found::Record && next->first.kind == RowCardKind) {
                // Fresh contents for each record, so that the row is its first entry and nothing
                // else piles up in memory.
                JournalContents one;
                if (TakeIn(next->first, one))
                    rows.push_back(*one.entries.front().row);
            }
            rest.remove_prefix(taken);
            // Moved on record by record, so that stopping at max in the middle of a piece skips
            // nothing.
            cursor.offset += static_cast<long long>(taken);
            tookAny = true;
        }
        if (!tookAny) {
            if (want == static_cast<std::size_t>(goodLength_ - cursor.offset))
                break; // what is left is no whole record
            // A record of 100 KB yields nothing from a piece of 64 KB and is read whole with 128
            // KB.
            piece *= 2;
        }
    }
    return rows;
}

std::vector<JournalRecord> CardJournal::records() const
{
    if (!file_.valid())
        return {};
    const std::optional<std::string> bytes = files_.readAll(file_);
    return bytes ? ParseJournal(*bytes) : std::vector<JournalRecord>{};
}

bool CardJournal::append(const std::string& bytes, bool sync)
{
    // Tells add whether bytes were tried at all, or whether the append was refused before touching
    // the file.
    appendWrote_ = false;
    if (!file_.valid())
        return false;
    // Lines that have reached their file must not come back after a crash, and no
    // record may follow a torn one.
    if (cutOwed_ && !cutToGoodLength())
        return false;
    appendWrote_ = true;
    // The unsynced way has to compare the length itself, as a short write is a failure too.
    const bool written =
        sync ? files_.append(file_, bytes)
             : files_.write(file_, bytes.data(), bytes.size()) == static_cast<long long>(bytes.size());
    if (!written) {
        noteError();
        // What was partly written is cut off at once. If that fails too, the next append has to
        // cut first.
        cutOwed_ = !cutToGoodLength();
        return false;
    }
    // Raised only after the whole write, so goodLength_ always ends at a whole record and is the
    // place to cut back to.
    goodLength_ += static_cast<long long>(bytes.size());
    return true;
}

bool CardJournal::cutToGoodLength()
{
    if (!files_.cutBack(file_, goodLength_)) {
        noteError();
        return false;
    }
    cutOwed_ = false;
    uncutCard_ = false;
    return true;
}

void CardJournal::noteError()
{
    lastError_ = LastSystemError();
}

std::string NewJournalPath(const std::string& folder)
{
    std::random_device random;
    // Two draws make 64 bits, hence 16 hex digits, so that two copies of the program hardly ever
    // choose the same name. The folder has to end in a separator, as the name is put right behind
    // it.
    const std::uint64_t unique = (std::uint64_t{random()} << 32) ^ random();
    char name[40];
    std::snprintf(name, sizeof name, "journal-%016llx", static_cast<unsigned long long>(unique));
    return folder + name + std::string(JournalSuffix);
}

} // namespace qtx
