// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_connection.h"
#include "service/database_queue.h"
#include "service/journal.h"
#include "service/record_formats.h"
#include "service/recovery.h"
#include "service/result_file.h"
#include "system/keep_awake.h"
#include "system/regional_date.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// Whether the card on the reader has been dealt with.
enum class CardMarker {
    Initial, // no poll has found the reader empty yet
    White,   // the last poll found no card: the next card is new
    Yellow,  // the card on the reader was taken in hand; not again until it leaves
};

// Where a card's lines are once the poll that read it has tried to write them.
enum class CardLines {
    Written,     // in the result file, and in no journal that could write them again
    Unconfirmed, // in the result file, but the journal could not be emptied: a later
                 // start looks for them there and writes none again
    Waiting,     // in the journal only, for a later write
};

// What the permanent reader tells whoever shows it.
class PermanentReaderEvents {
public:
    virtual ~PermanentReaderEvents() = default;
    // The reader was started (running) or stopped.
    virtual void runningChanged(bool /*running*/) {}
    // The card marker changed.
    virtual void cardMarkerChanged(CardMarker) {}
    // A card read and its lines made, once the poll has tried to write them, and
    // where they are now.
    virtual void cardRead(int /*cardNumber*/, int /*punches*/, CardLines) {}
    // The journal cannot take lines, for the reason the system gave: each card's
    // lines go straight into the result file before the reader signals. Told once,
    // until the journal takes lines again.
    virtual void journalUnavailable(const std::string& /*why*/) {}
    // The journal takes lines again, after journalUnavailable.
    virtual void journalBack() {}
    // Neither the journal nor the result file took a card's lines: the reader did
    // not signal, and the card is to be presented again. Told for every such card.
    // With no failure, the result file was not tried: the journal holds part of a
    // card that it could neither sync nor take back, which a later start may write.
    virtual void cardNotSignalled(int /*cardNumber*/, const std::string& /*journalWhy*/, ResultFileFailure) {}
    // Lines in the result file could not be taken out of the journal, for the
    // reason given; it is tried again at every poll. A later start finds them in
    // the file and writes none again.
    virtual void journalNotEmptied(const std::string& /*why*/) {}
    // The card's lines are kept, but the reader did not signal it (it went away, or
    // did not take the signal): the card is expected again, and presented again it
    // gets no second line.
    virtual void cardSignalFailed(int /*cardNumber*/) {}
    // A card expected again was presented again: signalled (or not, when the
    // signal failed once more), and no line written. where tells where its lines
    // are: in the result file or a recovery file, or, with no place, waiting (in
    // this run, or in the journal of an ended one).
    virtual void cardPresentedAgain(int /*cardNumber*/, int /*punches*/, const ExpectedCard& /*where*/,
                                    bool /*signalled*/)
    {}
    // Lines could not be written and wait, for the reason given.
    virtual void linesWaiting(ResultFileFailure) {}
    // Start could not keep the computer awake: it may sleep while the reader runs.
    virtual void computerMaySleep() {}
};

// The unattended read-out: every poll looks at the reader, reads each newly presented
// card once, puts its lines in the journal (or, when the journal cannot take them,
// straight into the result file), makes the reader signal, and appends the lines
// to the result file, the journal told where first. Lines that cannot be written yet stay pending (and
// in the journal) and go at a later poll. A poll that cannot reach the reader
// leaves the card marker as it was: a card lying there is not read again. While
// it runs, the computer is kept awake. Whoever runs it polls every IntervalMs
// while it runs, each poll a reader operation of its own.
class PermanentReader {
public:
    static constexpr int IntervalMs = 500;
    // What the system is told when it lists who keeps the computer awake.
    static constexpr const char* AwakeReason =
        "The permanent reader appends every card presented to the result file";

    // The clock's text of the moment, HH:MM:SS, that a card's line carries.
    using ClockText = std::function<std::string()>;

    PermanentReader(ReaderConnection& connection, PermanentReaderEvents& events, ClockText clockText,
                    const DateSource& dates, ResultFileWriter& resultFile, CardJournal& journal,
                    KeepAwake keepAwake);

    // Every card read from now on also goes to the database through queue, its
    // row made with readAt, the station's clock with its UTC offset. Its row
    // goes into the journal with its lines, before the signal; a card the
    // journal cannot take is not signalled. Without a result file (path empty)
    // the card has its row alone.
    using ReadAtText = std::function<std::string()>;
    void useDatabase(DatabaseQueue& queue, ReadAtText readAt);

    // The operator chose the result file (empty: none) and the format of the lines
    // of the cards read from now on. A file chosen, anew or again, is made when
    // missing, until the lines have gone into it or it was found there once; after
    // that a missing file is one that went away, and the lines wait for it to come
    // back.
    void choose(std::string path, RecordFormat format);

    // Start or stop. A stop that comes in the middle of a poll takes effect when
    // the poll ends; the computer may sleep again at once.
    void startOrStop();
    // One look at the reader, with what it finds; a reader operation.
    void poll();

    bool running() const { return running_; }
    // True for the length of a poll.
    bool polling() const { return inTick_; }
    CardMarker cardMarker() const { return marker_; }
    bool byteOrderMarkFlag() const { return byteOrderMark_; }

    // For the question on closing the program: the lines not yet in the file, the
    // file they are meant for, and a last attempt to write them.
    const std::vector<std::string>& pendingLines() const { return pending_; }
    std::size_t pendingLineCount() const { return pending_.size(); }
    const std::string& resultFileName() const { return path_; }
    // True when nothing is left pending afterwards.
    bool writePendingLinesNow();
    // The operator chose to close without them.
    void discardPendingLines();
    // A card presented again in this run has its lines waiting in the journal of
    // an ended copy: not in any file until a later start writes them.
    bool endedCopyLinesWaiting() const { return endedCopyLinesWaiting_; }

    // While paused (the question about the pending lines is open) nothing polls, so
    // the lines the question counts stay all the lines there are. Start and Stop
    // still switch.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // The last chance for the pending lines when the program is made to end: one
    // more attempt at the result file, then a recovery file, the first of
    // recoveryPaths that takes them, in the same format and code page. Returns the
    // recovery file written, or the empty text when none was needed or none could
    // be written; then the lines stay in the journal for the next start.
    std::string rescuePendingLines(const std::vector<std::string>& recoveryPaths);

private:
    // False when the reader could not be opened again for the card.
    bool readNewCard(const std::string& cardKindCell);
    struct CardCount {
        int cardNumber = 0;
        int punches = 0;
        // Its lines went straight into the result file, or it has none.
        bool outsideJournal = false;
    };
    bool readCell(int address, std::size_t digitsNeeded);
    // A card's lines into the result file at once, when the journal cannot take them.
    bool writeStraight(const std::vector<std::string>& lines);
    // The result file's write, the journal told where the lines go first.
    bool writeNoted(const std::string& path, const std::vector<std::string>& lines, bool& byteOrderMark,
                    ResultFileWriter::Missing missing);
    // Empties the journal once every line is in a file, and says when it cannot.
    void clearJournal();
    // Where the lines of the card read in this poll are, once it has written.
    CardLines linesOfCardJustRead() const;
    std::vector<std::string> linesOf(const std::string& readoutLine) const;
    void writePending();
    // Whether a missing result file at path may be made.
    bool mayCreate(const std::string& path);
    void setMarker(CardMarker marker);
    // Takes the hold on the computer's sleep at Start, lets it go at Stop.
    void keepAwakeWhileRunning();

    ReaderConnection& connection_;
    PermanentReaderEvents& events_;
    ClockText clockText_;
    const DateSource& dates_;
    ResultFileWriter& resultFile_;
    CardJournal& journal_;
    KeepAwake keepAwake_;

    std::string path_;
    RecordFormat format_ = RecordFormat::EventCentre;
    bool running_ = false;
    // Held from Start to Stop, and let go when the reader ends.
    std::unique_ptr<AwakeHold> awake_;
    bool inTick_ = false;
    bool paused_ = false;
    CardMarker marker_ = CardMarker::Initial;
    std::vector<std::string> pending_;
    std::optional<CardCount> cardJustRead_;
    bool byteOrderMark_ = true;
    // The result file written to, or found there, since it was chosen.
    std::string fileSeen_;
    // The journal's trouble has been told and not yet cleared.
    bool journalTroubleTold_ = false;
    bool cutTroubleTold_ = false;
    // This run's card whose signal failed, while it is expected again.
    std::string unsignalledCard_;
    DatabaseQueue* database_ = nullptr;
    ReadAtText readAt_;
    // The card written straight into the result file whose signal failed, and
    // that file: presented again as the next card, it gets no second line. Only
    // this run knows it, as the journal could not take it.
    std::string straightUnsignalled_;
    std::string straightPlace_;
    bool endedCopyLinesWaiting_ = false;
};

} // namespace qtx
