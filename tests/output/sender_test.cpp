/*
 * Runs TDmxSender on a simulated device without the window, to check its pace and a stop that
 * precedes the start.
 */
#include "output/t_dmx_sender.h"
#include "tests/support/checks.h"
#include "tests/support/open_device.h"

using namespace std::chrono_literals;

namespace {

TEST(Sender, PausesForTheRateAndIgnoresRatesOutOfRange)
{
    // The pause is the whole milliseconds of the period less 20 for the frame: 1000 / 30 gives 33,
    // which leaves 13. In the last row only the 10 counts.
    const struct {
        std::vector<int> Rates;
        std::chrono::milliseconds Pause;
    } cases[] = {
        {{}, 30ms}, {{25}, 20ms}, {{30}, 13ms}, {{44}, 2ms}, {{10, 0, -1, 45, 1000}, 80ms},
    };

    for (const auto& row : cases) {
        const auto device = OpenDevice({.BufferSize = 512});
        TDmxSender sender(*device);
        for (const int rate : row.Rates)
            sender.SetFrameRate(rate);
        EXPECT_EQ(sender.FrameDelay().count(), row.Pause.count());

        const TTime start = std::chrono::steady_clock::now();
        sender.Resume();
        EXPECT_GE(WaitForFrames(5)[4].Start - start, 4 * (20ms + row.Pause));
    }
}

TEST(Sender, StoppedBeforeItsFirstFrameSendsNone)
{
    // The inner scope ends the sender before the device it uses is closed.
    auto device = OpenDevice();
    {
        TDmxSender sender(*device);
        sender.Terminate();
        sender.Resume();
    }
    device.reset();
    EXPECT_THAT(chip::TakeFrames(), testing::IsEmpty());
}

} // namespace
