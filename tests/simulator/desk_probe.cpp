// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A program that makes the core operations over whatever hidapi it is given: the
// system's, or the simulated desk preloaded in front of it. Prints what the
// window would have shown.
//
//   desk_probe connect      "reader" or "no reader"
//   desk_probe readout      one line "label time" a punch, then "shown" when the
//                           punch list would have been shown
//   desk_probe format N     formats card N; "formatted" when it was verified
//   desk_probe status       what the idle check finds, as the status line says it
#include "status_words.h"

#include "reader/reader_connection.h"
#include "reader/reader_device.h"
#include "reader/reader_presence.h"
#include "service/card_format.h"
#include "service/card_readout.h"
#include "system/clock.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    qtx::ReaderConnection connection;
    if (command == "connect" && argc == 2) {
        std::puts(qtx::ConnectReader(connection) ? "reader" : "no reader");
        qtx::CloseReader(connection);
        return 0;
    }
    if (command == "status" && argc == 2) {
        std::puts(StatusWords(qtx::LookForReader()));
        return 0;
    }
    if (command == "readout" && argc == 2) {
        const qtx::CardReadout readout = qtx::ReadCard(connection);
        for (const qtx::Punch& punch : readout.punches) {
            const qtx::PunchRow row = qtx::PunchRowOf(punch);
            std::printf("%s %s\n", row.label.c_str(), row.time.c_str());
        }
        if (readout.outcome == qtx::OperationOutcome::Done)
            std::puts("shown");
        return 0;
    }
    if (command == "format" && argc == 3) {
        const std::int32_t number = qtx::CardNumberOfText(argv[2]);
        if (qtx::FormatCard(connection, number, qtx::SystemClock()) == qtx::OperationOutcome::Done)
            std::puts("formatted");
        return 0;
    }
    std::fputs("usage: desk_probe connect | readout | format N | status\n", stderr);
    return 2;
}
