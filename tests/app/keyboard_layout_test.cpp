#include "tests/support/checks.h"
#include "tests/support/program.h"

namespace {

/// Keys are X key codes: places on the keyboard, whatever they produce.
struct TLayout {
    const char* Name;
    std::array<int, 16> Raise;
    std::array<int, 16> Lower;
    const char* Strangers; ///< These bear, or lie on the US place of, a channel key's symbol.
};

constexpr std::array kUsRaise{10, 11, 12, 13, 14, 15, 16, 17, 38, 39, 40, 41, 42, 43, 44, 45};
constexpr std::array kUsLower{24, 25, 26, 27, 28, 29, 30, 31, 52, 53, 54, 55, 56, 57, 58, 59};
constexpr std::array kDeLower{24, 25, 26, 27, 28, 52, 30, 31, 29, 53, 54, 55, 56, 57, 58, 59};
constexpr std::array kFrRaise{10, 11, 12, 13, 14, 15, 16, 17, 24, 39, 40, 41, 42, 43, 44, 45};
constexpr std::array kFrLower{38, 52, 26, 27, 28, 29, 30, 31, 25, 53, 54, 55, 56, 57, 47, 58};

class KeyboardLayout : public testing::TestWithParam<TLayout> {
protected:
    KeyboardLayout() { Program.StartOutput(); }

    // The sanitizers give their verdict in the exit code.
    void TearDown() override
    {
        Program.CloseWindow();
        EXPECT_EQ(Program.WaitForExitCode(), 0);
    }

    void Type(const QString& keys) { Program.Xdotool("key --delay 1 " + keys); }

    bool WireShows(const TLevels& levels)
    {
        return WaitFor([&] { return Program.Wire().Levels == levels; });
    }

    /// Raises the channels one by one, then lowers them likewise.
    void WalkChannels(const QString& held, int step)
    {
        TLevels levels{};
        for (const bool raise : {true, false}) {
            for (std::size_t channel = 0; channel < levels.size(); ++channel) {
                const int place = (raise ? GetParam().Raise : GetParam().Lower)[channel];
                Type(held + QString::number(place));
                levels[channel] = raise ? step : 0;
                ASSERT_TRUE(WireShows(levels)) << held.toStdString() << place;
            }
        }
    }

    TProgram Program{{.KeyboardLayout = GetParam().Name}};
};

TEST_P(KeyboardLayout, EveryChannelKeyWorksWithShiftAndCapsLock)
{
    for (const bool capsLock : {false, true}) {
        SCOPED_TRACE(capsLock ? "Caps Lock" : "no Caps Lock");
        ASSERT_NO_FATAL_FAILURE(WalkChannels("", 10));
        ASSERT_NO_FATAL_FAILURE(WalkChannels("Shift_L+", 255));
        Type("Caps_Lock");
    }
}

TEST_P(KeyboardLayout, OtherKeysLeaveTheLevelsAlone)
{
    for (const int place : GetParam().Raise)
        Type(QString::number(place));

    Program.ShowFadersTab();
    Program.Click(808, 187); // The master's thumb: with the focus, it would act on a stray key.

    Type("67 68 69 70 71 72 73 74 75 76 95 96"); // F1 to F12
    // The keypad's digits and its point. With Shift they read as Down, End, Page Down and Home.
    Type("Num_Lock 79 80 81 83 84 85 87 88 89 90 91 Shift_L+88 Shift_L+87 Shift_L+89 Shift_L+79");
    Type(GetParam().Strangers);

    Type("10"); // Seen on the wire, this shows that all before it has been handled.
    TLevels levels{};
    levels.fill(10);
    levels[0] = 20;
    EXPECT_TRUE(WireShows(levels)) << testing::PrintToString(Program.Wire().Levels);
}

INSTANTIATE_TEST_SUITE_P(, KeyboardLayout,
                         testing::Values(TLayout{"us", kUsRaise, kUsLower, "94 47 Shift_L+61"},
                                         TLayout{"de", kUsRaise, kDeLower,
                                                 "94 Shift_L+94 Shift_L+20"},
                                         TLayout{"fr", kFrRaise, kFrLower, "94 59 Shift_L+59"},
                                         TLayout{"ru", kUsRaise, kUsLower, "61 Shift_L+61 60"}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
