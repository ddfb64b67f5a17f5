/*
 * Sets faders and compares the resulting levels, colours, texts and enabled buttons. A fresh desk
 * has the crossfader at scene A and the master full, so tests that leave both alone see scene A
 * unchanged.
 */
#include "tests/support/checks.h"

namespace {

using Mixing = DeskTest;

TEST_F(Mixing, BlendsTheScenesAndScalesByTheMaster)
{
    const struct {
        const char* Name;
        int A, B, CrossFade, Master, Level;
    } cases[] = {
        {"scene A alone", 200, 77, 0, 255, 200},
        {"scene B alone", 200, 77, 255, 255, 77},
        {"falling, truncated toward A", 100, 0, 127, 255, 51},
        {"rising, truncated toward A", 0, 100, 128, 255, 50},
        {"first step", 255, 0, 1, 255, 254},
        {"last step but one", 255, 0, 254, 255, 1},
        {"no dip between equal scenes", 255, 255, 100, 255, 255},
        {"half master", 100, 0, 128, 128, 25},
        {"master at zero", 255, 255, 128, 0, 0},
    };
    // The change from A to B is truncated, not each scene's share. From 100 to 0 at 127 it is -100
    // * 127 / 255 = -49, which leaves 51; a share of 100 * 128 / 255 would give 50. The master
    // then scales the blend: 50 * 128 / 255 = 25.
    for (const auto& row : cases) {
        Main->CrossFader->SetPosition(row.CrossFade);
        Set("MasterFader", row.Master);
        Set("FaderA2", row.A);
        Set("FaderB2", row.B);
        EXPECT_EQ(Levels(), (TLevels{0, 0, row.Level})) << row.Name;
        // The hint shows the fader's own setting, whatever the blend and master make of it.
        EXPECT_EQ(Hint("FaderB2"), std::to_string(row.B)) << row.Name;
    }
}

TEST_F(Mixing, PaintsTheLevelAsAGreyInABlackOutline)
{
    Set("FaderA0", 200);
    EXPECT_EQ(ColorAt("Indicator0", {12, 12}).rgb(), qRgb(200, 200, 200));
    EXPECT_EQ(ColorAt("Indicator0", {0, 12}).rgb(), qRgb(0, 0, 0));
}

TEST_F(Mixing, BlackoutHoldsEveryLevelAtZeroUntilReleased)
{
    SetScene("FaderA", kLook);
    Click("BBlack");
    EXPECT_EQ(Levels(), kDark);

    // The faders still move during a blackout, and their read-outs follow; only the levels stay at
    // zero.
    Set("MasterFader", 128);
    Set("FaderA0", 254);
    EXPECT_EQ(Levels(), kDark);
    EXPECT_EQ(Text("EMaster"), "50 %");

    Set("MasterFader", 255);
    // Back to the look's own first level, since releasing the blackout shows the faders as they
    // stand now.
    Set("FaderA0", 255);
    Click("BBlack");
    EXPECT_EQ(Levels(), kLook);
}

TEST_F(Mixing, BlackIsRedWhileItIsDown)
{
    for (const bool down : {true, false}) {
        // Each press toggles, so the first pass finds the button down and the second finds it up.
        Press(Qt::Key_Backspace);
        const QColor face = ColorAt("BBlack", {20, 4});
        EXPECT_EQ(face.red() - face.green() > 150, down);
    }
}

TEST_F(Mixing, ReadOutsAndHintsFollowTheirFaders)
{
    // Percentages are truncated: 2 * 100 / 255 is 0.78 and shows 0, while 254 gives 99.6 and shows
    // 99.
    for (const auto& [value, text] :
         {std::pair{0, "0 %"}, {2, "0 %"}, {3, "1 %"}, {254, "99 %"}, {255, "100 %"}}) {
        Set("MasterFader", value);
        EXPECT_EQ(Text("EMaster"), text);
        EXPECT_EQ(Hint("MasterFader"), std::to_string(value));
    }
    // These two faders count against their position: time position 0 reads 30 seconds, and
    // crossfader position 55 hints 255 - 55 = 200.
    Main->TimeFader->SetPosition(0);
    EXPECT_EQ(Text("ETime"), "30 sec");
    Main->CrossFader->SetPosition(55);
    EXPECT_EQ(Hint("CrossFader"), "200");
}

TEST_F(Mixing, ButtonsFollowTheCrossfader)
{
    // At an end, the moves toward that end are off and only the live scene can be copied. One step
    // away, all four moves are on and both copies off.
    for (const auto& [position, expected] : {std::pair{1, "BAutoA BHardA BAutoB BHardB "},
                                             {254, "BAutoA BHardA BAutoB BHardB "},
                                             {255, "BAutoA BHardA BCopyB "},
                                             {0, "BAutoB BHardB BCopyA "}}) {
        Main->CrossFader->SetPosition(position);
        std::string enabled;
        for (const std::string name : {"BAutoA", "BHardA", "BAutoB", "BHardB", "BCopyA", "BCopyB"})
            enabled += Find(name).isEnabled() ? name + " " : "";
        EXPECT_EQ(enabled, expected) << position;
    }
}

} // namespace
