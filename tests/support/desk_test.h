// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "the_desk.h"

#include "gate/operation_gate.h"
#include "reader/reader_connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A fresh desk with one reader and no card, and a connection with its gate whose event
// pump counts its passes and can run a test's own step.
class DeskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desk().reset();
        connection.setEventPump([this] {
            ++eventPasses;
            if (onEvents)
                onEvents();
        });
    }
    void TearDown() override { EXPECT_EQ(desk().liveEnumerations(), 0) << "a device list was not freed"; }

    static desk::SimulatedDesk& desk() { return theDesk(); }

    // A card whose cells are all zero but those given.
    static desk::Card cardWith(std::initializer_list<std::pair<int, std::string>> cells)
    {
        desk::Card card;
        for (const auto& [address, text] : cells)
            card.setCell(address, text);
        return card;
    }

    qtx::ReaderConnection connection;
    qtx::OperationGate gate{connection};
    int eventPasses = 0;
    std::function<void()> onEvents;
};
