#include "tests/support/checks.h"
#include "tests/support/test_clock.h"
#include "tests/support/threads.h"

#include <QEventLoop>
#include <QSlider>

#include <numeric>
#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class CutAndFade : public DeskTest {
protected:
    CutAndFade()
    {
        QObject::connect(&Find<QSlider>("CrossFader"), &QSlider::valueChanged,
                         [this] { Moves.push_back(Position()); });
    }

    static int Position() { return Main->CrossFader->Position(); }

    /// The fade gets to this position and waits there for the clock.
    static bool WaitsAt(int position)
    {
        return WaitFor([&] { return Position() == position; }) && TTestClock::WaitForIdleReader() &&
               Position() == position;
    }

    /// This many fades have ended and been released, thread and all.
    bool Released(int fades) const
    {
        return WaitFor([&] { return JoinedThreads() - FJoinedBefore == fades; });
    }

    std::vector<int> Moves;

private:
    int FJoinedBefore = JoinedThreads();
};

TEST_F(CutAndFade, AFadeKeepsItsScheduleAndCatchesUp)
{
    constexpr auto step = 2.0s / 255;
    TTestClock clock;
    Set("TimeFader", 2);
    Click("BAutoB");
    ASSERT_TRUE(WaitsAt(1));
    Set("TimeFader", 30); // For the next fade only.

    // From step 2 to step 100 the clock leaps, as it seems to when the window has been busy.
    for (const int due : {1, 2, 100, 101, 253}) {
        clock.Set(due * step - 1us);
        ASSERT_TRUE(WaitsAt(due));
        clock.Set(due * step + 1us);
        ASSERT_TRUE(WaitsAt(due + 1));
    }
    clock.Set(254 * step + 1us);
    ASSERT_TRUE(Released(1));

    std::vector<int> everyPosition(255);
    std::iota(everyPosition.begin(), everyPosition.end(), 1);
    EXPECT_EQ(Moves, everyPosition);
    EXPECT_TRUE(WaitFor([] { return !QEventLoop().processEvents(); })) << "The loop never rests";
}

TEST_F(CutAndFade, AFadeTimeOfZeroNeedsNoTimeButSkipsNoPosition)
{
    const TTestClock clock;
    Set("TimeFader", 0);
    Main->CrossFader->SetPosition(3);
    Click("BAutoA");
    ASSERT_TRUE(Released(1));
    Main->BAutoA->Click(); // It is there already.
    ASSERT_TRUE(Released(2));
    EXPECT_THAT(Moves, ElementsAre(3, 2, 1, 0));
}

TEST_F(CutAndFade, ACutStopsTheFadeBeforeItsNextMove)
{
    TTestClock clock;
    Main->BAutoB->Click();
    Main->BHardA->Click(); // Before the first step, and perhaps before the thread has begun.
    ASSERT_TRUE(Released(1));

    Click("BAutoB");
    ASSERT_TRUE(WaitsAt(1));
    Click("BHardA"); // Returns although the fade is still waiting for the clock.
    clock.Set(1s);
    ASSERT_TRUE(Released(2));

    Click("BHardB");
    EXPECT_THAT(Moves, ElementsAre(1, 0, 255));
}

TEST_F(CutAndFade, ANewFadeTakesOverWithTheTimeSetNow)
{
    TTestClock clock;
    Main->CrossFader->SetPosition(100);
    Click("BAutoB");
    ASSERT_TRUE(WaitsAt(101));

    Set("TimeFader", 30);
    Click("BAutoA");
    ASSERT_TRUE(WaitFor([] { return Position() == 100; }));
    clock.Set(30.0s / 255 + 1us);
    ASSERT_TRUE(Released(1));
    ASSERT_TRUE(WaitsAt(99));
    EXPECT_THAT(Moves, ElementsAre(100, 101, 100, 99));
}

TEST_F(CutAndFade, AFadeGoesOnFromWhereTheOperatorDragsIt)
{
    TTestClock clock;
    Click("BAutoB");
    ASSERT_TRUE(WaitsAt(1));
    Main->CrossFader->SetPosition(253);
    clock.Set(1s);
    ASSERT_TRUE(Released(1));
    EXPECT_THAT(Moves, ElementsAre(1, 253, 254, 255));
}

TEST_F(CutAndFade, AHeldKeyLeavesNoFadeBehind)
{
    int fades = 0;
    for (const int seconds : {0, 1, 30}) {
        Set("TimeFader", seconds);
        for (int repeat = 0; repeat < 100; ++repeat, ++fades)
            Press(Qt::Key_End);
        Press(Qt::Key_PageUp);
        ASSERT_TRUE(Released(fades));
        EXPECT_EQ(Position(), 0);
    }
}

TEST_F(CutAndFade, AFadeThatCannotStartShowsTheErrorAndMovesNothing)
{
    RefuseNextThread();
    Click("BAutoB");
    EXPECT_THAT(Boxes, ElementsAre(StartsWith("Lumacord v")));
    EXPECT_EQ(Position(), 0);
}

TEST_F(CutAndFade, ClosingLetsGoOfAFadeThatWaitsForTheWindow)
{
    // With its second look at the clock the fade is bound for its first step. No event is handled
    // from here on, so the window never answers.
    const int readings = TTestClock::Readings();
    Click("BAutoB");
    while (TTestClock::Readings() < readings + 2)
        std::this_thread::yield();

    App.reset();
    EXPECT_TRUE(Released(1));
    EXPECT_THAT(Moves, testing::IsEmpty());
}

} // namespace
