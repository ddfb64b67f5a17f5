/*
 * Works the connect and send buttons of the real window against the simulated chip, and compares
 * what the operator sees with what the chip counts. Faults are set on the chip between clicks, and
 * ExpectOutputToWork then lifts the fault and shows that the same desk can still connect and send.
 * It leaves the link up and sending, so the next click on BConnect disconnects.
 */
#include "tests/support/checks.h"

using namespace std::chrono_literals;
using chip::TFault;
using testing::Each;
using testing::ElementsAre;

namespace {

class DeviceLink : public DeskTest {
protected:
    static void ExpectNotConnected()
    {
        EXPECT_EQ(Text("BConnect"), "Connect");
        EXPECT_EQ(Text("BSend"), "Send");
        EXPECT_FALSE(Find("BSend").isEnabled());
        EXPECT_EQ(chip::Status().OpenHandles, 0);
    }

    /// By the chip's own books, which a busy machine can't inflate.
    static std::chrono::microseconds TimeSpentOnUsb()
    {
        // Counts one default round trip for each transfer, so it holds only while the chip's setup
        // leaves RoundTrip alone. Callers compare two readings.
        return chip::Status().TimedOut + chip::Status().Transfers * chip::TSetup().RoundTrip;
    }

    static void ExpectOutputToWork()
    {
        SetScene("FaderA", kLook);
        chip::SetFault(TFault::None);
        Click("BConnect");
        // Drops what was sent earlier, so that only frames from this Send are judged.
        chip::TakeFrames();
        Click("BSend");
        EXPECT_THAT(WaitForFrames(2), Each(Carries(kLook)));
    }
};

TEST_F(DeviceLink, ConnectMakesTheLineRawAndTakesASecond)
{
    const auto start = std::chrono::steady_clock::now();
    Click("BConnect");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(Text("BConnect"), "Disconnect");
    EXPECT_TRUE(Find("BSend").isEnabled());

    const chip::TStatus status = chip::Status();
    EXPECT_FALSE(status.Rts || status.FlowControl || status.ErrorCharacter);
    EXPECT_EQ(status.Purges, 1);

    Click("BConnect");
    ExpectNotConnected();
    EXPECT_THAT(chip::TakeFrames(), testing::IsEmpty());
}

TEST_F(DeviceLink, AFailedConnectSaysWhyAndLeavesNothingBehind)
{
    // The first three faults must end in the "No device" box. The other three share the baud rate
    // box, even where the line state or the format is at fault.
    const struct {
        const char* Name;
        TFault Fault;
        const char* Box;
    } cases[] = {
        {"no interface", TFault::Unplugged, "Error: No device"},
        {"no permission", TFault::Denied, "Error: No device"},
        {"in use", TFault::InUse, "Error: No device"},
        {"line state unreadable", TFault::RefusesStatus, "Error: Set baud rate error"},
        {"baud rate refused", TFault::RefusesBaudRate, "Error: Set baud rate error"},
        {"format refused", TFault::RefusesFormat, "Error: Set baud rate error"},
    };
    SetScene("FaderA", kLook);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Boxes only grows, so without this the second row would find two entries.
        Boxes.clear();
        chip::SetFault(row.Fault);
        Click("BConnect");
        EXPECT_THAT(Boxes, ElementsAre(row.Box));
        ExpectNotConnected();
        EXPECT_EQ(Levels(), kLook);
    }
    ExpectOutputToWork();
}

TEST_F(DeviceLink, TriesOnlyTheFirstOfTwoAlikeInterfaces)
{
    chip::Reset({.HasTwin = true});
    for (const TFault fault : {TFault::Denied, TFault::InUse}) {
        chip::SetFault(fault);
        // A failed attempt leaves the button at "Connect", so the same click tries again for the
        // second fault.
        Click("BConnect");
        ExpectNotConnected();
    }
    ExpectOutputToWork();
    EXPECT_FALSE(chip::Status().TwinOpened);
}

TEST_F(DeviceLink, CopesWithTheLongestDescription)
{
    // The length of a USB string descriptor is a single byte: 255 less 2 bytes of header leaves
    // room for 126 UTF-16 units.
    chip::Reset({.Description = std::string(126, 'x')});
    ExpectOutputToWork();
}

TEST_F(DeviceLink, DisconnectAndClosingFinishTheFrameAndReleaseTheChip)
{
    // Closing has to be the second round, because Close destroys App and nothing can be clicked
    // after that.
    for (const bool closing : {false, true}) {
        chip::Reset({.BufferSize = 512});
        // At 44 the sender pauses 2 ms after a frame of some 20 ms, so the click below most likely
        // lands inside a frame.
        Set("TBFrameRate", 44);
        ExpectOutputToWork();
        if (closing) {
            Close();
        } else {
            Click("BConnect");
            ExpectNotConnected();
        }
        EXPECT_THAT(chip::TakeFrames(), Each(Carries(kLook)));
        EXPECT_TRUE(chip::Status().Released());
    }
}

TEST_F(DeviceLink, ADeadInterfaceHoldsNothingUpAndComesBackOnReconnecting)
{
    for (const TFault fault : {TFault::Unplugged, TFault::Stalled, TFault::Jammed}) {
        ExpectOutputToWork();
        chip::SetFault(fault);
        const int transfers = chip::Status().Transfers;
        // At least eight more transfers show that the sender keeps trying while the fault lasts.
        ASSERT_TRUE(WaitFor([&] { return chip::Status().Transfers > transfers + 7; }));

        const auto before = TimeSpentOnUsb();
        Click("BConnect");
        EXPECT_LE(TimeSpentOnUsb() - before, 1s);
        ExpectNotConnected();
    }
    ExpectOutputToWork();

    // Output is still running from the check above, so here the window closes with the sender at
    // work.
    chip::SetFault(TFault::Stalled);
    const auto before = TimeSpentOnUsb();
    Close();
    EXPECT_LE(TimeSpentOnUsb() - before, 1s);
    EXPECT_THAT(Boxes, testing::IsEmpty());
}

TEST_F(DeviceLink, SendWithoutALinkIsRefused)
{
    // Goes through the control because the widget is disabled without a link, and Qt ignores
    // click() on a disabled button.
    Main->BSend->Click();
    EXPECT_THAT(Boxes, ElementsAre("Error: Not Connected"));
    ExpectNotConnected();
}

} // namespace
