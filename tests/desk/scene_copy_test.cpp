/*
 * Copies the live scene into the hidden one, one channel by its button or all sixteen by a copy
 * button, and checks that this works only at the crossfader's ends.
 */
#include "tests/support/checks.h"

namespace {

using SceneCopy = DeskTest;

TEST_F(SceneCopy, CopiesTheLiveSceneIntoTheOtherOne)
{
    SetScene("FaderA", kLook);
    Click("ChannelButton2");
    EXPECT_EQ(Scene("FaderB"), (TLevels{0, 0, kLook[2]}));
    Click("BCopyA");
    EXPECT_EQ(Scene("FaderB"), kLook);
    EXPECT_EQ(Levels(), kLook);

    // Darkened before the crossfader moves, so that scene B alone holds the look to be copied
    // back.
    SetScene("FaderA", kDark);
    Main->CrossFader->SetPosition(255);
    Click("ChannelButton1");
    EXPECT_EQ(Scene("FaderA"), (TLevels{0, kLook[1]}));
    Click("BCopyB");
    EXPECT_EQ(Scene("FaderA"), kLook);
    EXPECT_EQ(Levels(), kLook);
}

TEST_F(SceneCopy, DoesNothingBetweenTheEnds)
{
    SetScene("FaderA", kLook);
    for (const int position : {1, 254}) {
        Main->CrossFader->SetPosition(position);
        Click("ChannelButton0");
        // BCopyA is disabled at these positions, so its Click is called directly.
        Main->BCopyA->Click();
        EXPECT_EQ(Scene("FaderA"), kLook);
        EXPECT_EQ(Scene("FaderB"), kDark);
    }
}

} // namespace
