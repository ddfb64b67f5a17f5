/*
 * Begins each test with kLook on the faders and the link up but nothing sent, then works the send
 * and blackout buttons and the rate bar. The results are read from the frames that reach the
 * simulated wire, with their start times, and from the count of joined threads.
 */
#include "tests/support/checks.h"
#include "tests/support/threads.h"

#include <sched.h>

#include <future>

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

namespace {

class OutputControl : public DeskTest {
protected:
    OutputControl()
    {
        SetScene("FaderA", kLook);
        Click("BConnect");
    }
};

TEST_F(OutputControl, TheWireCarriesTheLevelsFromTheFirstFrameOn)
{
    Click("BSend");
    EXPECT_EQ(Text("BSend"), "Stop");
    EXPECT_THAT(WaitForFrames(3), Each(Carries(kLook)));
    EXPECT_FALSE(chip::Status().Rts);

    Click("BBlack");
    EXPECT_TRUE(WaitForLevels(kDark));
    Click("BBlack");
    // Takes the last channel from 254 to 7 while sending; the indicators then say what the wire
    // has to show.
    Set("FaderA15", 7);
    EXPECT_TRUE(WaitForLevels(Levels()));
}

TEST_F(OutputControl, StopSendsNoBlackoutAndNoLaterMove)
{
    Click("BSend");
    WaitForFrames(1);
    Click("BSend");
    EXPECT_EQ(Text("BSend"), "Send");
    // The blackout comes after the stop, so a dark frame on the wire would mean that the sender
    // had outlived it.
    Click("BBlack");
    Click("BConnect");
    EXPECT_THAT(chip::TakeFrames(), Each(Carries(kLook)));
}

TEST_F(OutputControl, StopAndSendInQuickSuccessionNeverOverlapOrFlicker)
{
    Set("TBFrameRate", 44);
    const int joined = JoinedThreads();
    Click("BSend");
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(WaitForFrames(1), Each(Carries(kLook)));
        Click("BSend");
        Click("BSend");
    }
    EXPECT_EQ(chip::Status().Overlaps, 0);
    // Each round stops one sender and starts the next. Of the 21 started, the last still runs and
    // isn't joined yet.
    EXPECT_EQ(JoinedThreads() - joined, 20);
}

TEST_F(OutputControl, TheRateHoldsFromSendAndFollowsItsBar)
{
    Set("TBFrameRate", 10);
    EXPECT_EQ(Hint("TBFrameRate"), "10");
    const TTime start = std::chrono::steady_clock::now();
    Click("BSend");
    // The third frame starts two periods of 100 ms after the first.
    EXPECT_GE(WaitForFrames(3)[2].Start - start, 200ms);

    // A busy machine may delay many frames, but not every one.
    Set("TBFrameRate", 25);
    EXPECT_TRUE(WaitFor([] {
        const auto frames = WaitForFrames(2);
        // The period at 25 is 40 ms, which leaves 2 ms of slack.
        return frames[1].Start - frames[0].Start < 42ms;
    }));
}

TEST_F(OutputControl, TheSenderRunsInRealTimeWhereThatIsAllowed)
{
    // Tried on a thread of its own, because the policy applies to the calling thread and new
    // threads would inherit it.
    auto allowed = std::async(std::launch::async, [] {
        const sched_param lowest{1};
        return sched_setscheduler(0, SCHED_FIFO, &lowest) == 0;
    });
    Click("BSend");
    WaitForFrames(1);
    EXPECT_EQ(chip::Status().WrittenInRealTime, allowed.get());
    EXPECT_THAT(Boxes, testing::IsEmpty());
}

TEST_F(OutputControl, ASenderThatCannotStartLeavesTheDeskConnectedAndNotSending)
{
    RefuseNextThread();
    Click("BSend");
    EXPECT_THAT(Boxes, ElementsAre(testing::EndsWith(": Resource temporarily unavailable")));
    EXPECT_EQ(Text("BSend"), "Send");

    Click("BSend");
    ASSERT_EQ(Text("BSend"), "Stop");
    EXPECT_THAT(WaitForFrames(1), Each(Carries(kLook)));
}

} // namespace
