#include "desk/MainForm.h"

#include "desk/fader.h"

void TMain::ChannelButtonClick(TControl* Sender)
{
    const auto* button = dynamic_cast<TSpeedButton*>(Sender);
    if (!button)
        return;
    TTrackBar& a = *FFadersA[button->Tag];
    TTrackBar& b = *FFadersB[button->Tag];
    if (SceneAIsLive(*CrossFader))
        b.SetPosition(a.Position());
    if (SceneBIsLive(*CrossFader))
        a.SetPosition(b.Position());
}

// The crossfader alone decides the direction, so "Copy A" and "Copy B" need not be told apart.
void TMain::BCopyClick(TControl* /*Sender*/)
{
    for (TSpeedButton* button : FChannelButtons)
        ChannelButtonClick(button);
}
