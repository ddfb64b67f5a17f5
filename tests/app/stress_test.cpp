/*
 * Plays a random operator against the desk inside the test's own process, with a simulated chip on
 * the cable. Each act restores the output, works the desk while the cable is pulled now and then,
 * restores it again, and works on with the cable left alone. It then brings the desk to rest and
 * waits until the wire agrees with the indicators. Every choice is drawn from one seeded
 * generator, so a seed brings back the same choices, though not the same thread timing.
 */
#include "tests/support/checks.h"

#include <QCoreApplication>

#include <random>
#include <thread>

using namespace std::chrono_literals;
using testing::Each;

namespace {

/// `LUMACORD_SEED` plays another show, or that of a failure again.
unsigned Seed()
{
    const char* text = std::getenv("LUMACORD_SEED");
    return text ? static_cast<unsigned>(std::stoul(text)) : 512;
}

class CarelessOperator : public DeskTest {
protected:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(FRandom); }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values)
    {
        return values.begin()[Between(0, static_cast<int>(values.size()) - 1)];
    }

    void WorkTheDesk()
    {
        const int channel = Between(0, 15);
        switch (Between(0, 7)) {
        case 0:
            Press(OneOf({Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up,
                         Qt::Key_Down, Qt::Key_Backspace}));
            break;
        case 1:
            // A channel's place in the string is its key's: 3 gives 4 or R, 8 gives A or Z. The
            // cast works because Qt's codes for these keys are their ASCII codes.
            Press(static_cast<Qt::Key>(OneOf({"12345678ASDFGHJK", "QWERTYUIZXCVBNM,"})[channel]),
                  channel % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 2:
            // Covers the whole range in 16 steps, as 15 * 17 = 255.
            Set(OneOf({"CrossFader", "MasterFader"}), channel * 17);
            break;
        case 3:
            // A value listed twice is drawn twice as often; here half of the draws are 0.
            Set("TimeFader", OneOf({0, 0, 1, 30}));
            break;
        case 4:
            Set("TBFrameRate", OneOf({10, 25, 43, 44, 44}));
            break;
        case 5:
            Click("ChannelButton" + std::to_string(channel));
            break;
        case 6:
            Click(OneOf({"BAutoA", "BAutoB", "BHardA", "BHardB", "BCopyA", "BCopyB", "BBlack",
                         "RBFCActive", "RBFCInactive", "BSend"}));
            break;
        default:
            const std::string fader = OneOf({"FaderA", "FaderB"}) + std::to_string(channel);
            Set(fader, Between(0, 255));
        }
    }

    void WorkTheCable()
    {
        chip::SetFault(OneOf({chip::TFault::Unplugged, chip::TFault::None, chip::TFault::None}));
        if (Between(0, 1) == 0)
            Click("BConnect");
    }

    void Play(int actions, bool withTheCable)
    {
        for (int action = 0; action < actions; ++action) {
            // One action in 81, so about four times in an act's 300.
            if (withTheCable && Between(0, 80) == 0)
                WorkTheCable();
            else
                WorkTheDesk();
            std::this_thread::sleep_for(Between(0, 4) * 1ms); // The operator's own pace.
            QCoreApplication::processEvents();
        }
    }

    static void RestoreOutput()
    {
        chip::SetFault(chip::TFault::None);
        // A connection made before the cable was pulled is dead even if the button still says
        // "Disconnect". Closing it first makes the next click open a new one.
        if (Text("BConnect") == "Disconnect")
            Click("BConnect");
        Click("BConnect");
        Click("BSend");
    }

    void ExpectWireToSettleOnTheIndicators()
    {
        if (Text("BSend") == "Send")
            Click("BSend");
        if (Main->BBlack->Down())
            Click("BBlack");
        Press(OneOf({Qt::Key_PageUp, Qt::Key_PageDown})); // A fade might run for half a minute.
        Set("FaderA0", Between(1, 255));
        Set("FaderB0", Between(1, 255));
        // The first round gets all the frames that have piled up since the last take, and each
        // must be legal. Only the newest has to match the indicators, and a round without frames
        // just waits on.
        EXPECT_TRUE(WaitFor([] {
            const auto frames = chip::TakeFrames();
            EXPECT_THAT(frames, Each(IsLegal()));
            return !frames.empty() && frames.back().Levels() == Levels();
        }));
    }

private:
    std::mt19937 FRandom{Seed()};
};

TEST_F(CarelessOperator, BreaksNothing)
{
    std::cout << "LUMACORD_SEED=" << Seed() << std::endl; // Up front, in case of a crash or a hang.
    for (int act = 0; act < 4; ++act) {
        RestoreOutput();
        Play(300, true);
        RestoreOutput();
        Play(200, false);
        ExpectWireToSettleOnTheIndicators();
    }

    Set("TimeFader", 30);
    Press(Qt::Key_PageUp);
    Press(Qt::Key_End);
    // Past 1, the fade is surely moving, so the window closes in the middle of it.
    ASSERT_TRUE(WaitFor([] { return Main->CrossFader->Position() > 1; }));
    Close();

    EXPECT_THAT(chip::TakeFrames(), Each(IsLegal()));
    EXPECT_EQ(chip::Status().Overlaps, 0);
    EXPECT_TRUE(chip::Status().Released());
    // Connecting while the chip is unplugged may show this box; any other text fails the test.
    EXPECT_THAT(Boxes, Each("Error: No device"));
}

} // namespace
