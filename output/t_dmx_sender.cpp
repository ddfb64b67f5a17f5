#include "output/t_dmx_sender.h"

#include "platform/clock.h"
#include "platform/serial_device.h"

#include <algorithm>

TDmxSender::~TDmxSender()
{
    TerminateAndWait();
}

void TDmxSender::SetFrameRate(int fps)
{
    if (fps >= 1 && fps <= 44)
        FFrameDelay = 1000 / fps - static_cast<int>(TSerialDevice::kFrameCallsTime.count());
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
        Sleep(FrameDelay());
    }
}
