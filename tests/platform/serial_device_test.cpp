/*
 * Sends DMX512 frames straight through TSerialDevice and judges them by what the simulated
 * receiver made of them. A frame is a break, a start code and 512 slots, in that order, and the
 * helpers keep these steps apart so that a test can set or lift a fault between them. Closing the
 * device comes before the frames are read.
 */
#include "tests/support/checks.h"
#include "tests/support/open_device.h"

using namespace std::chrono_literals;
using chip::TFault;
using testing::AllOf;
using testing::Each;
using testing::SizeIs;

namespace {

void WriteStartCode(TSerialDevice& device)
{
    // The braces make the single byte zero, the start code for dimmer levels.
    device.Write(std::array<std::uint8_t, 1>{});
}

void WriteSlots(TSerialDevice& device, const TLevels& levels = kLook)
{
    // Slots beyond the given levels stay zero, yet all 512 are sent.
    std::array<std::uint8_t, 512> slots{};
    std::ranges::copy(levels, slots.begin());
    device.Write(slots);
}

void Break(TSerialDevice& device)
{
    device.SetBreak();
    device.ClearBreak();
}

void SendFrame(TSerialDevice& device, const TLevels& levels = kLook)
{
    Break(device);
    WriteStartCode(device);
    WriteSlots(device, levels);
}

TEST(SerialDevice, KeepsFramesLegalWithNoPauseBetweenThemOrBeforeClosing)
{
    const std::pair<const char*, chip::TSetup> cases[] = {
        {"small buffer", {.BufferSize = 128}},
        {"buffer that takes a whole frame", {.BufferSize = 1024}},
        {"USB that answers at once", {.BufferSize = 512, .RoundTrip = 0us}},
        {"slow USB", {.BufferSize = 256, .RoundTrip = 2ms}},
        {"thread held up before each write", {.BufferSize = 512, .WriteHoldUp = 8ms}},
    };
    for (const auto& [name, setup] : cases) {
        auto device = OpenDevice(setup);
        for (int frame = 0; frame < 10; ++frame)
            SendFrame(*device);
        // Closes right after the last write, so the tenth frame arrives whole only if closing
        // waits for the bytes still buffered.
        device.reset();

        EXPECT_THAT(chip::TakeFrames(), AllOf(SizeIs(10), Each(Carries(kLook)))) << name;
        EXPECT_TRUE(chip::Status().Released()) << name;
    }
}

TEST(SerialDevice, AFramesCallsTakeTheirTimeEvenWhenTheyFail)
{
    for (const TFault fault : {TFault::None, TFault::Unplugged}) {
        // The buffer takes all 513 bytes at once, so its filling up can't slow the calls. On the
        // wire they need 513 x 44 us, about 22.6 ms.
        const auto device = OpenDevice({.BufferSize = 1024});
        chip::SetFault(fault);
        const auto start = std::chrono::steady_clock::now();
        SendFrame(*device);
        EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
    }
}

TEST(SerialDevice, SendsNoSlotsAfterALostStartCode)
{
    auto device = OpenDevice();
    Break(*device);
    chip::SetFault(TFault::Stalled);
    // With this byte lost, a receiver would take the first slot for the start code, so the slots
    // that follow must be held back.
    WriteStartCode(*device);
    chip::SetFault(TFault::None);
    WriteSlots(*device);
    SendFrame(*device);
    device.reset();

    // The first break still counts as a frame, with no bytes in it.
    EXPECT_THAT(chip::TakeFrames(),
                testing::ElementsAre(testing::Field(&TFrame::Bytes, SizeIs(0)), Carries(kLook)));
}

TEST(SerialDevice, KeepsBytesThatWereStuckOutOfTheNextFrame)
{
    auto device = OpenDevice();
    chip::SetFault(TFault::Jammed);
    SendFrame(*device, kDark);
    Break(*device);
    // The jam lifts only after the next break, when leftovers of the dark frame could still slip
    // in ahead of the start code.
    chip::SetFault(TFault::None);
    WriteStartCode(*device);
    WriteSlots(*device);
    device.reset();

    EXPECT_THAT(chip::TakeFrames().back(), Carries(kLook));
}

TEST(SerialDevice, ClosingEndsABreakThatWasLeftOn)
{
    // The temporary device is destroyed at the end of this statement, with its break still on.
    OpenDevice()->SetBreak();
    EXPECT_TRUE(chip::Status().Released());
}

} // namespace
