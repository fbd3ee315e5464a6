#include "units/unit_commands.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/connection.h"

#include <string>
#include <string_view>

namespace qtx {

namespace {

void writeCommandCard(ReaderSession& session, std::string_view word)
{
    session.CellToWrite = CellAddressText(CardKindCell);
    session.ValueToWrite = std::string(word);
    SimpleWriteClick(session, Sender::SimpleWriteButton);
    session.CellToRead = CellAddressText(CardKindCell);
    SimpleReadClick(session, Sender::SimpleReadButton);
    if (session.ValueRead == word)
        SignalReader(session);
}

} // namespace

void ActiveOnClick(ReaderSession& session)
{
    writeCommandCard(session, SwitchOnWord);
}

void ActiveOffClick(ReaderSession& session)
{
    writeCommandCard(session, SwitchOffWord);
}

void BatCheckClick(ReaderSession& session)
{
    writeCommandCard(session, BatteryCheckWord);
}

} // namespace qtx
