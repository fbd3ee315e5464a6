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
    if (WriteCellVerified(session, CardKindCell, std::string(word), ReaderUse::OpenForEachAccess))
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
