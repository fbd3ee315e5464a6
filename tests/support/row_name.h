// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a parameterised test after the row's name field, so that a
// failure says which row it was. Names take letters, digits and '_' only.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
