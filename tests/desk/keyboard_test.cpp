/*
 * Presses keys on the desk and reads back faders, levels and texts. The tests cover the channel
 * keys, the fixed keys for fades, cuts, master and fade time, the blackout, and the keys left to
 * the focused control.
 */
#include "tests/support/checks.h"
#include "tests/support/test_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

using Keyboard = DeskTest;

TEST_F(Keyboard, ChannelKeysMoveTheChosenScene)
{
    const struct {
        const char* Choice;
        // A and B are what channel 2 of each scene should hold after one press. A scene counts as
        // active only at its own end of the crossfader, so at 1 and 254 neither one moves.
        int CrossFade, A, B;
    } cases[] = {
        {"RBFCActive", 0, 10, 0},   {"RBFCActive", 255, 0, 10},   {"RBFCActive", 1, 0, 0},
        {"RBFCInactive", 0, 0, 10}, {"RBFCInactive", 255, 10, 0}, {"RBFCInactive", 254, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Choice << " at " << row.CrossFade);
        Click(row.Choice);
        Main->CrossFader->SetPosition(row.CrossFade);
        Press(Qt::Key_2, Qt::ControlModifier); // Only Shift changes the step.
        EXPECT_EQ(Scene("FaderA"), (TLevels{0, row.A}));
        EXPECT_EQ(Scene("FaderB"), (TLevels{0, row.B}));
        // Takes the channel back to 0 while the same scene is still chosen, so that the next row
        // starts dark.
        Press(Qt::Key_W, Qt::ShiftModifier);
    }
}

TEST_F(Keyboard, FixedKeysDoTheirJobAndNothingToTheFocusedFader)
{
    // A focused slider would normally act on the arrow, Home, End and Page keys itself, so each
    // kind of fader gets a turn.
    for (const std::string focused : {"MasterFader", "CrossFader", "TimeFader", "FaderA0"}) {
        SCOPED_TRACE(focused);
        // The test clock stands still, so a fade makes its first step and waits there. End
        // therefore stops at 1 and Home at 254, which tells them from the cuts of PageDown and
        // PageUp.
        const TTestClock clock;
        SetScene("FaderA", {100});
        Set("MasterFader", 200);
        Set("TimeFader", 5);
        Find(focused).setFocus();

        Press(Qt::Key_End);
        ASSERT_TRUE(WaitFor([] { return Main->CrossFader->Position() == 1; }));
        Press(Qt::Key_PageDown);
        EXPECT_EQ(Main->CrossFader->Position(), 255);
        Press(Qt::Key_Home);
        ASSERT_TRUE(WaitFor([] { return Main->CrossFader->Position() == 254; }));
        Press(Qt::Key_PageUp);
        EXPECT_EQ(Main->CrossFader->Position(), 0);

        // Two up and one down leave one step: the master goes from 200 to 210, and the keypad
        // below takes the time from 5 to 6 seconds.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
            Press(key, Qt::ShiftModifier);
        for (const Qt::Key key : {Qt::Key_8, Qt::Key_8, Qt::Key_2})
            Press(key, Qt::KeypadModifier);
        EXPECT_EQ(Value("MasterFader"), 210);
        EXPECT_EQ(Text("ETime"), "6 sec");
        // Scene A is alone on stage, so its 100 becomes 100 * 210 / 255 = 82, truncated.
        EXPECT_EQ(Levels(), TLevels{82});
    }
}

TEST_F(Keyboard, BackspaceTogglesTheBlackoutOnEachPressAndRepeat)
{
    SetScene("FaderA", kLook);
    Press(Qt::Key_Backspace);
    EXPECT_TRUE(Find<QAbstractButton>("BBlack").isChecked());
    EXPECT_EQ(Levels(), kDark);

    // The last argument marks the event as an automatic repeat. It comes without a new press and
    // must still toggle.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Backspace, {}, {}, true);
    QApplication::sendEvent(Window().windowHandle(), &repeat);
    EXPECT_EQ(Levels(), kLook);
}

TEST_F(Keyboard, KeypadEightSetsTheFadeTimeHoweverItIsReported)
{
    constexpr quint32 place = 80;
    constexpr quint32 numLock = 0x10;
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        quint32 Symbol;
    } cases[] = {
        {"X11, with Shift", Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier, 0xFF97},
        {"Wayland", Qt::Key_8, Qt::NoModifier, 0xFFB8},
        {"Wayland, with Shift", Qt::Key_Up, Qt::ShiftModifier, 0xFF97},
    };
    // The last row has the key and modifier of Shift with the arrow Up, which moves the master.
    // Only the native codes passed along can tell the two apart.
    for (const auto& row : cases) {
        Set("TimeFader", 5);
        QKeyEvent press(QEvent::KeyPress, row.Key, row.Modifiers, place, row.Symbol, numLock);
        QApplication::sendEvent(Window().windowHandle(), &press);
        EXPECT_EQ(Text("ETime"), "6 sec") << row.Name;
    }
}

TEST_F(Keyboard, OtherKeysReachTheFocusedControl)
{
    Find("FaderA0").setFocus();
    // Two steps right and one left leave the first fader at 1. Tab then moves on to the second,
    // which gets the last step.
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Right})
        Press(key);
    EXPECT_EQ(Scene("FaderA"), (TLevels{1, 1}));

    Find("BHardB").setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(Main->CrossFader->Position(), 255);
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "A second Space would press this";
}

TEST_F(Keyboard, IsDeafWhileABoxIsUp)
{
    BoxCloser.WhileBoxIsUp = [] { Press(Qt::Key_1); };
    Application->MessageBox("No device", "Error");
    EXPECT_EQ(Levels(), kDark);
    // The same key now works, so it was the box that held it back.
    Press(Qt::Key_1);
    EXPECT_EQ(Levels(), TLevels{10});
}

} // namespace
