#include "output/t_dmx_sender.h"

#include "platform/clock.h"
#include "platform/serial_device.h"

#include <algorithm>

TDmxSender::~TDmxSender()
{
    TerminateAndWait();
}

// The device sees to it that the calls of a frame take 20 ms.
void TDmxSender::SetFrameRate(int fps)
{
    if (fps >= 1 && fps <= 44)
        FFrameDelay = 1000 / fps - 20;
}

// Failures go unreported and end nothing: the next frame is the retry.
void TDmxSender::Execute()
{
    std::array<std::uint8_t, kSlotCount> slots{};
    FDevice.ClearRts();
    while (!Terminated()) {
        FDevice.SetBreak();
        FDevice.ClearBreak();
        FDevice.Write({&FStartCode, 1});
        std::ranges::copy(FSlots, slots.begin());
        FDevice.Write(slots);
        Sleep(std::chrono::milliseconds(FFrameDelay.load()));
    }
}
