#include "tests/support/checks.h"
#include "tests/support/program.h"

#include <csignal>

namespace {

void ExpectCleanEnd(TProgram& program)
{
    EXPECT_EQ(program.WaitForExitCode(), 0);
    EXPECT_EQ(program.Wire().IllegalFrames, 0);
    EXPECT_TRUE(program.Wire().Released);
}

TEST(Program, CarriesADraggedFaderToTheWire)
{
    TProgram program;
    program.StartOutput();

    program.ShowFadersTab();
    program.Xdotool("mousemove --window %w 114 214 mousedown 1 mousemove --window %w 114 147");
    EXPECT_TRUE(WaitFor([&] { return std::abs(program.Wire().Levels[2] - 128) < 10; }));
    program.Xdotool("mousemove --window %w 114 60 mouseup 1");
    EXPECT_TRUE(WaitFor([&] { return program.Wire().Levels == TLevels{0, 0, 255}; }));

    program.CloseWindow();
    ExpectCleanEnd(program);
}

TEST(Program, AnswersTheShowKeysWhateverWasClicked)
{
    TProgram program;
    program.StartOutput();
    program.ShowFadersTab();
    program.Click(808, 320, 2); // The wheel, at the master's foot
    program.Click(808, 430, 3); // The master's read-out

    for (const auto& step : {std::pair{"shift+1", 255},
                             {"Down", 245},
                             {"BackSpace", 0},
                             {"BackSpace", 245},
                             {"Next", 0},
                             {"Prior", 245},
                             {"Up", 255}}) {
        program.Xdotool(QString("key ") + step.first);
        ASSERT_TRUE(WaitFor([&] { return program.Wire().Levels[0] == step.second; })) << step.first;
    }
}

TEST(Program, EndsOnASignalAsOnClosingEvenInMidFade)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        TProgram program;
        program.StartOutput();
        program.Xdotool("key shift+1 End");
        ASSERT_TRUE(WaitFor([&] { return program.Wire().Levels[0] % 255 != 0; }));
        kill(program.Pid(), signal);
        ExpectCleanEnd(program);
    }
}

} // namespace
