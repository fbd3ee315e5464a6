#include "service/permanent_reader.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/connection.h"
#include "service/record_formats.h"

namespace qtx {

namespace {

// Digits of a cell text that the tick decodes: byte 0 of cell 04, bytes 0-1 of the
// card number, and the whole punch record.
constexpr std::size_t CardKindDigits = 2;
constexpr std::size_t CardNumberDigits = 4;
constexpr std::size_t PunchDigits = 8;

} // namespace

std::string RecoveryFileName(std::string_view resultFileName, std::string_view stamp)
{
    return std::string(resultFileName) + ".unsaved-" + std::string(stamp) + ".csv";
}

PermanentReader::PermanentReader(ReaderSession& session, PermanentReaderUi& ui, const DateSource& dates,
                                 ResultFileWriter& resultFile)
    : session_(session), ui_(ui), dates_(dates), resultFile_(resultFile)
{}

void PermanentReader::startOrStop()
{
    // The running state is kept here rather than read off the timer, which is off
    // for the length of every tick: a Stop handled inside a tick must not start
    // the reader.
    running_ = !running_;
    ui_.setPermanentReaderCaption(running_ ? "Stop" : "Start");
    if (inTick_)
        return; // the end of the tick re-arms the timer, or not
    if (running_)
        ui_.startPermReaderTimer();
    else
        ui_.stopPermReaderTimer();
}

void PermanentReader::tick()
{
    if (!running_) {
        ui_.stopPermReaderTimer(); // a tick that was on its way when the reader stopped
        return;
    }
    if (inTick_ || paused_)
        return; // the running tick, or resume, re-arms the timer
    if (!session_.runIfIdle([this] { pollOnce(); }))
        ui_.startPermReaderTimer();
}

std::string PermanentReader::resultFileName() const
{
    return ui_.readerFileName();
}

bool PermanentReader::writePendingLinesNow()
{
    writePending();
    return pending_.empty();
}

void PermanentReader::pause()
{
    paused_ = true;
}

void PermanentReader::resume()
{
    paused_ = false;
    if (running_ && !inTick_)
        ui_.startPermReaderTimer();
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
            if (resultFile_.write(path, pending_, byteOrderMark)) {
                pending_.clear();
                return path;
            }
        } catch (...) {
            // The next place, then.
        }
    }
    return {};
}

void PermanentReader::pollOnce()
{
    // Whatever way the tick ends, the next one comes a full interval later, as
    // long as the reader runs.
    struct TickScope {
        PermanentReader& reader;
        explicit TickScope(PermanentReader& r) : reader(r)
        {
            reader.inTick_ = true;
            reader.ui_.stopPermReaderTimer();
        }
        ~TickScope()
        {
            reader.inTick_ = false;
            if (reader.running_)
                reader.ui_.startPermReaderTimer();
            else
                reader.ui_.stopPermReaderTimer();
        }
    } scope(*this);

    // The poll opens and closes the reader for its one read; an empty result means
    // no card (or no reader).
    // A reply cut short still counts as a card; readNewCard sees to it.
    ReadCellChecked(session_, CardKindCell, 1, ReaderUse::OpenForEachAccess);
    const std::string cardKind = session_.ValueRead;

    if (cardKind.empty()) {
        setMarker(CardMarker::White);
    } else if (marker_ == CardMarker::White) {
        // From here on the card counts as taken in hand, however its reading goes.
        setMarker(CardMarker::Yellow);
        if (!readNewCard(cardKind))
            return; // the reader went away: the pending lines wait for the next tick
    }
    writePending();
    if (cardJustRead_)
        ui_.cardRead(cardJustRead_->cardNumber, cardJustRead_->punches, pending_.empty());
    cardJustRead_.reset();
}

bool PermanentReader::readNewCard(const std::string& cardKindCell)
{
    if (cardKindCell.size() < CardKindDigits)
        return true; // a reply cut short: no line and no signal, like any failed read
    const int lastPunchCell = LastPunchCellOf(cardKindCell);
    if (!ConnectReader(session_))
        return false;

    std::string readoutLine;
    CardCount count;
    bool readFailed = !readCell(CardNumberCell, CardNumberDigits);
    if (!readFailed) {
        count.cardNumber = DecodeCardNumber(session_.ValueRead);
        readoutLine = BeginReadoutLine(dates_.today(), ui_.clockText(), count.cardNumber);
    }
    for (int address = FirstPunchCell; !readFailed && address <= lastPunchCell; ++address) {
        if (readCell(address, PunchDigits)) {
            if (PunchCode(session_.ValueRead) != NoPunchCode)
                ++count.punches;
            readoutLine = AddPunchCell(std::move(readoutLine), session_.ValueRead);
        } else {
            readFailed = true;
        }
    }

    if (!readFailed)
        SignalReader(session_);
    CloseReader(session_);
    if (!readFailed) {
        addLinesOf(readoutLine);
        cardJustRead_ = count;
    }
    return true;
}

bool PermanentReader::readCell(int address, std::size_t digitsNeeded)
{
    return ReadCellChecked(session_, address, digitsNeeded, ReaderUse::HeldOpenByCaller);
}

void PermanentReader::addLinesOf(const std::string& readoutLine)
{
    // The format is the one chosen when the card has been read; lines made earlier
    // keep theirs.
    if (ui_.qtxecFormatSelected()) {
        pending_.push_back(QTXecLine(readoutLine));
        return;
    }
    for (std::string& line : SIreaderLines(readoutLine))
        pending_.push_back(std::move(line));
}

void PermanentReader::writePending()
{
    if (pending_.empty())
        return;
    const std::string path = ui_.readerFileName();
    if (path.empty())
        return;
    bool written = false;
    try {
        written = resultFile_.write(path, pending_, byteOrderMark_);
    } catch (...) {
        // Nothing to tell the operator: the lines stay and the next tick tries again.
    }
    if (written)
        pending_.clear();
    else
        ui_.linesWaiting(resultFile_.lastFailure());
}

void PermanentReader::setMarker(CardMarker marker)
{
    if (marker == marker_)
        return;
    marker_ = marker;
    ui_.showCardMarker(marker);
}

} // namespace qtx
