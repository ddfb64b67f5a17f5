/*
 * Drives the whole program as a separate process, with X key and mouse events, and judges it by
 * the levels that reach the wire. Each test starts its own `TProgram` and its output, sends input
 * through `Xdotool`, then waits for the wire to show the result, as the two processes share no
 * clock. The steps within a test build on the state that the earlier ones left.
 */
#include "tests/support/checks.h"
#include "tests/support/program.h"

#include <csignal>

namespace {

void ExpectCleanEnd(TProgram& program)
{
    // The wait comes first, as the wire's record is final only once the process has ended.
    EXPECT_EQ(program.WaitForExitCode(), 0);
    EXPECT_EQ(program.Wire().IllegalFrames, 0);
    EXPECT_TRUE(program.Wire().Released);
}

bool ChannelOneReaches(TProgram& program, int level)
{
    return WaitFor([&] { return program.Wire().Levels[0] == level; });
}

TEST(Program, CarriesADraggedFaderToTheWire)
{
    TProgram program;
    program.StartOutput();

    program.ShowFadersTab();
    program.Xdotool("mousemove --window %w 114 214 mousedown 1 mousemove --window %w 114 147");
    // The button is still down, so the level must follow during the drag. The 67 pixels from 214
    // to 147 are worth about 128 levels, two to a pixel, hence the tolerance.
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

    // Order matters: Down takes 10 from 255, and the second BackSpace must bring back that 245,
    // not 255.
    for (const auto& step : {std::pair{"shift+1", 255},
                             {"Down", 245},
                             {"BackSpace", 0},
                             {"BackSpace", 245},
                             {"Next", 0},
                             {"Prior", 245},
                             {"Up", 255}}) {
        program.Xdotool(QString("key ") + step.first);
        ASSERT_TRUE(ChannelOneReaches(program, step.second)) << step.first;
    }
}

TEST(Program, LosesNothingToAHint)
{
    TProgram program;
    program.StartOutput();
    program.ShowFadersTab();
    program.Xdotool("key shift+1 key --repeat 9 Down"); // Lowers the thumb to where a hint can lie.

    // The key brings up the master's hint, and the pointer then leaps to where that lies.
    const struct {
        const char* Name;
        int X, Y;
        const char* Action;
        int LevelBefore, LevelAfter;
    } cases[] = {
        {"a drag", 798, 214, "mousedown 1 mousemove_relative 0 -90 mouseup 1", 155, 255},
        {"a wheel step", 798, 250, "click 4", 245, 247},
        {"a click on Black", 798, 316, "click 1", 237, 0},
    };
    // The rows run on from one another. Nine Downs have left 165, so the first row's Down makes
    // 155 and its drag 255. The second goes to 245, and the wheel adds 2; the third goes from 247
    // to 237, then Black gives 0.
    for (const auto& row : cases) {
        // `arg` replaces only numbered places, so `%w` passes through it.
        program.Xdotool(QString("mousemove --window %w %1 %2 key Down").arg(row.X).arg(row.Y));
        ASSERT_TRUE(ChannelOneReaches(program, row.LevelBefore)) << row.Name;
        program.Xdotool(QString("mousemove_relative 10 26 ") + row.Action);
        ASSERT_TRUE(ChannelOneReaches(program, row.LevelAfter)) << row.Name;
    }
}

TEST(Program, FadesALevelAtATimeByTheRealClock)
{
    TProgram program;
    program.StartOutput();
    program.Xdotool("key shift+1 Num_Lock key --repeat 25 80"); // Keypad 8, up to 30 seconds
    program.Xdotool("key End");

    // Each level lasts three frames. A busy machine may skip many, but not all through the fade.
    int last = 0;
    int singleSteps = 0;
    EXPECT_TRUE(WaitFor([&] {
        const int level = program.Wire().Levels[0];
        // Counts drops of exactly one in a row; a skip or a rise starts again from 0. Seeing 255,
        // 254, 253, 250 counts 0, 1, 2, 0, while a level seen twice changes nothing.
        if (level != last)
            singleSteps = level == last - 1 ? singleSteps + 1 : 0;
        last = level;
        return singleSteps == 5;
    }));
}

TEST(Program, EndsOnASignalAsOnClosingEvenInMidFade)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TProgram program;
        program.StartOutput();
        program.Xdotool("key shift+1 End");
        // Neither 0 nor 255, so the fade is under way when the signal comes.
        ASSERT_TRUE(WaitFor([&] { return program.Wire().Levels[0] % 255 != 0; }));
        kill(program.Pid(), signal);
        ExpectCleanEnd(program);
    }
}

TEST(Program, OutlivesItsTerminalUnderNohup)
{
    TProgram program({.IgnoringHangUp = true});
    program.StartOutput();
    kill(program.Pid(), SIGHUP);
    for (const int level : {10, 20}) { // The first key might yet overtake the signal.
        program.Xdotool("key 1");
        ASSERT_TRUE(ChannelOneReaches(program, level));
    }
}

} // namespace
