#pragma once

#include "tests/support/desk.h"

#include <gmock/gmock.h>

class DeskTest : public testing::Test, public TDesk {};

MATCHER(IsLegal, "")
{
    return arg.Legal();
}

MATCHER_P(Carries, levels, "")
{
    *result_listener << "which has " << testing::PrintToString(arg.Levels());
    return arg.Legal() && arg.Levels() == levels;
}

/// Different on every channel, with both ends of the range.
constexpr TLevels kLook{255, 1, 20, 30, 40, 50, 60, 70, 80, 90, 0, 110, 120, 130, 140, 254};
constexpr TLevels kDark{};
