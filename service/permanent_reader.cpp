// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/permanent_reader.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/reader_device.h"
#include "service/record_formats.h"

#include <iterator>
#include <utility>

namespace qtx {

namespace {

// Digits of a cell text that the poll decodes: byte 0 of cell 04, bytes 0-1 of the
// card number, and the whole punch record.
constexpr std::size_t CardKindDigits = 2;
constexpr std::size_t CardNumberDigits = 4;
constexpr std::size_t PunchDigits = 8;

} // namespace

PermanentReader::PermanentReader(ReaderConnection& connection, PermanentReaderEvents& events,
                                 ClockText clockText, const DateSource& dates, ResultFileWriter& resultFile,
                                 CardJournal& journal, KeepAwake keepAwake)
    : connection_(connection), events_(events), clockText_(std::move(clockText)), dates_(dates),
      resultFile_(resultFile), journal_(journal), keepAwake_(std::move(keepAwake))
{}

void PermanentReader::useDatabase(DatabaseQueue& queue, ReadAtText readAt)
{
    database_ = &queue;
    readAt_ = std::move(readAt);
}

void PermanentReader::choose(std::string path, RecordFormat format)
{
    path_ = std::move(path);
    format_ = format;
    fileSeen_.clear();
}

void PermanentReader::startOrStop()
{
    // The running state is kept here rather than read off whatever schedules the
    // polls, which stops for the length of every poll: a Stop handled inside a
    // poll must not start the reader.
    running_ = !running_;
    events_.runningChanged(running_);
    keepAwakeWhileRunning();
}

void PermanentReader::keepAwakeWhileRunning()
{
    if (!running_) {
        awake_.reset();
        return;
    }
    awake_ = keepAwake_(AwakeReason);
    if (!awake_)
        events_.computerMaySleep();
}

bool PermanentReader::writePendingLinesNow()
{
    writePending();
    return pending_.empty();
}

void PermanentReader::discardPendingLines()
{
    pending_.clear();
    clearJournal();
}

void PermanentReader::clearJournal()
{
    if (journal_.clear()) {
        cutTroubleTold_ = false;
        return;
    }
    if (!cutTroubleTold_)
        events_.journalNotEmptied(journal_.lastError());
    cutTroubleTold_ = true;
}

bool PermanentReader::writeNoted(const std::string& path, const std::vector<std::string>& lines,
                                 bool& byteOrderMark, ResultFileWriter::Missing missing)
{
    // Should the program end between this write and the journal's cut, the next
    // start finds the lines in the file by this note and writes none again. Lines
    // whose note cannot be written wait in the journal: written unnoted, a later
    // start would write them again.
    return resultFile_.write(path, lines, byteOrderMark, missing,
                             [&](const Appending& appending) { return journal_.writing(path, appending); });
}

void PermanentReader::pause()
{
    paused_ = true;
}

void PermanentReader::resume()
{
    paused_ = false;
}

std::string PermanentReader::rescuePendingLines(const std::vector<std::string>& recoveryPaths)
{
    writePending();
    for (const std::string& path : recoveryPaths) {
        if (pending_.empty())
            break;
        // The flag is the program's for the result file; a recovery file is new.
        bool byteOrderMark = byteOrderMark_;
        try {
            if (writeNoted(path, pending_, byteOrderMark, ResultFileWriter::Missing::Create)) {
                pending_.clear();
                journal_.clear();
                return path;
            }
        } catch (...) {
            // The next place, then.
        }
    }
    return {};
}

void PermanentReader::poll()
{
    struct PollScope {
        bool& flag;
        explicit PollScope(bool& f) : flag(f) { flag = true; }
        ~PollScope() { flag = false; }
    } scope(inTick_);

    // A cut of the journal that failed is tried again.
    if (journal_.cutOwed() && journal_.retryCut())
        cutTroubleTold_ = false;

    // The poll opens and closes the reader for its one read. A reader that takes the
    // command and does not answer has no card; one that cannot be reached says
    // nothing about the card, which may still lie there.
    // A reply cut short still counts as a card; readNewCard sees to it.
    const CellReadEnd poll = ReadCellReporting(connection_, CardKindCell, ReaderUse::OpenForEachAccess);
    const std::string cardKind = connection_.ValueRead;

    if (poll == CellReadEnd::ReaderUnreachable) {
        // The marker stays; the pending lines still get their attempt.
    } else if (cardKind.empty()) {
        setMarker(CardMarker::White);
    } else if (marker_ == CardMarker::White) {
        // From here on the card counts as taken in hand, however its reading goes.
        setMarker(CardMarker::Yellow);
        if (!readNewCard(cardKind))
            return; // the reader went away: the pending lines wait for the next poll
    }
    writePending();
    if (database_) {
        // The rows waiting go a batch at a time; once the database has them all
        // and the file every line, the journal lets go of them.
        database_->poll();
        if (pending_.empty() && journal_.rowsWaiting() == 0)
            clearJournal();
    }
    if (cardJustRead_)
        events_.cardRead(cardJustRead_->cardNumber, cardJustRead_->punches, linesOfCardJustRead());
    cardJustRead_.reset();
}

bool PermanentReader::readNewCard(const std::string& cardKindCell)
{
    if (cardKindCell.size() < CardKindDigits)
        return true; // a reply cut short: no line and no signal, like any failed read
    const int lastPunchCell = LastPunchCellOf(cardKindCell);
    if (!ConnectReader(connection_))
        return false;

    std::string readoutLine;
    // The card by its number and punches, to know it when it is presented again.
    std::string card;
    CardCount count;
    bool readFailed = !readCell(CardNumberCell, CardNumberDigits);
    if (!readFailed) {
        count.cardNumber = DecodeCardNumber(connection_.ValueRead);
        readoutLine = BeginReadoutLine(dates_.today(), clockText_(), count.cardNumber);
        card = std::to_string(count.cardNumber);
    }
    for (int address = FirstPunchCell; !readFailed && address <= lastPunchCell; ++address) {
        if (readCell(address, PunchDigits)) {
            if (PunchCode(connection_.ValueRead) != NoPunchCode)
                ++count.punches;
            card += ';' + connection_.ValueRead;
            readoutLine = AddPunchCell(std::move(readoutLine), connection_.ValueRead);
        } else {
            readFailed = true;
        }
    }

    if (readFailed) {
        CloseReader(connection_);
        return true;
    }
    // A card whose signal never came, presented again as the next card read: its
    // lines are kept already, so it is signalled and written no second time.
    std::optional<ExpectedCard> again = journal_.expected(card);
    if (!again && !card.empty() && card == straightUnsignalled_)
        again = ExpectedCard{card, straightPlace_, false};
    if (again) {
        const bool signalled = SignalReader(connection_);
        CloseReader(connection_);
        if (signalled)
            journal_.presentedAgain(card);
        ExpectedCard where = *again;
        if (where.place.empty() && card == unsignalledCard_ && pending_.empty() && !journal_.cutOwed())
            where.place = fileSeen_; // this run's card, whose lines went in since
        // This run's card waits among its pending lines; an ended copy's in its journal.
        if (where.place.empty() && card != unsignalledCard_)
            endedCopyLinesWaiting_ = true;
        if (signalled && card == unsignalledCard_)
            unsignalledCard_.clear();
        if (signalled && card == straightUnsignalled_)
            straightUnsignalled_.clear();
        events_.cardPresentedAgain(count.cardNumber, count.punches, where, signalled);
        if (signalled && pending_.empty())
            clearJournal();
        return true;
    }
    // The signal tells the operator the card is done: its lines are on the disk
    // first, in the journal, or else straight in the result file. A card neither
    // takes gets no signal, as any card that could not be read, and is presented
    // again. A card without lines has nothing to keep.
    std::vector<std::string> lines = linesOf(readoutLine);
    // With a database, the journal is the row's only place until it is committed.
    const std::optional<DatabaseRow> row =
        database_ ? database_->rowOf(readoutLine, readAt_()) : std::optional<DatabaseRow>();
    if (database_ && path_.empty())
        lines.clear();
    const bool journalled =
        (!lines.empty() || row) && (!database_ || row) && journal_.add(path_, lines, card, row);
    if (journalled && row)
        database_->added(*row);
    if (journalled && journalTroubleTold_) {
        journalTroubleTold_ = false;
        events_.journalBack();
    }
    // A card whose record the journal could neither sync nor take back may still
    // be written from there by a later start: straight in the file as well, it
    // would stand twice. With a database the journal is the row's only place.
    const bool uncut = !journalled && journal_.holdsUncutCard();
    const bool straight = !database_ && !lines.empty() && !journalled && !uncut && writeStraight(lines);
    const bool kept = journalled || (!database_ && (lines.empty() || straight));
    // A signal that failed is never taken as one: the journal leaves it out, and
    // the card is expected again.
    const bool signalled = kept && SignalReader(connection_);
    if (journalled && signalled)
        journal_.signalled();
    CloseReader(connection_);
    if (!kept) {
        events_.cardNotSignalled(count.cardNumber, journal_.lastError(),
                                 uncut ? ResultFileFailure::None : resultFile_.lastFailure());
        return true;
    }
    unsignalledCard_ = journalled && !signalled ? card : std::string();
    straightUnsignalled_ = straight && !signalled ? card : std::string();
    straightPlace_ = straight ? fileSeen_ : std::string();
    count.outsideJournal = straight || lines.empty();
    if (!signalled)
        events_.cardSignalFailed(count.cardNumber);
    if (journalled)
        pending_.insert(pending_.end(), std::make_move_iterator(lines.begin()),
                        std::make_move_iterator(lines.end()));
    cardJustRead_ = count;
    return true;
}

CardLines PermanentReader::linesOfCardJustRead() const
{
    if (cardJustRead_->outsideJournal)
        return CardLines::Written;
    if (!pending_.empty())
        return CardLines::Waiting;
    // Written, but the journal still holds them, noted as on their way to the file.
    if (journal_.cutOwed() || cutTroubleTold_)
        return CardLines::Unconfirmed;
    return CardLines::Written;
}

bool PermanentReader::writeStraight(const std::vector<std::string>& lines)
{
    if (!journalTroubleTold_)
        events_.journalUnavailable(journal_.lastError());
    journalTroubleTold_ = true;
    const std::string path = path_;
    if (path.empty())
        return false;
    bool written = false;
    try {
        const auto missing =
            mayCreate(path) ? ResultFileWriter::Missing::Create : ResultFileWriter::Missing::Fail;
        written = resultFile_.write(path, lines, byteOrderMark_, missing);
    } catch (...) {
        // As a failed write: no signal.
    }
    if (written)
        fileSeen_ = path;
    return written;
}

bool PermanentReader::readCell(int address, std::size_t digitsNeeded)
{
    return ReadCellChecked(connection_, address, digitsNeeded, ReaderUse::HeldOpenByCaller);
}

std::vector<std::string> PermanentReader::linesOf(const std::string& readoutLine) const
{
    // The format is the one chosen when the card has been read; lines made earlier
    // keep theirs.
    return RecordLines(format_, readoutLine);
}

void PermanentReader::writePending()
{
    if (pending_.empty())
        return;
    const std::string path = path_;
    if (path.empty())
        return;
    journal_.retarget(path);
    bool written = false;
    try {
        const auto missing =
            mayCreate(path) ? ResultFileWriter::Missing::Create : ResultFileWriter::Missing::Fail;
        written = writeNoted(path, pending_, byteOrderMark_, missing);
    } catch (...) {
        // Nothing to tell the operator: the lines stay and the next poll tries again.
    }
    if (!written) {
        events_.linesWaiting(resultFile_.lastFailure());
        return;
    }
    fileSeen_ = path;
    pending_.clear();
    clearJournal();
}

bool PermanentReader::mayCreate(const std::string& path)
{
    if (fileSeen_ != path) {
        fileSeen_.clear();
        if (resultFile_.exists(path))
            fileSeen_ = path;
    }
    return fileSeen_ != path;
}

void PermanentReader::setMarker(CardMarker marker)
{
    if (marker == marker_)
        return;
    marker_ = marker;
    events_.cardMarkerChanged(marker);
}

} // namespace qtx
