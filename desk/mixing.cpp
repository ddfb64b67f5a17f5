/*
 * Turns fader positions into the sixteen output levels. A channel fader recomputes its own
 * channel, while the crossfader, the master and Black recompute them all. `RecomputeChannel` shows
 * each level on its indicator, keeps it in the indicator's `Tag` and passes it on to the output.
 */
#include "desk/MainForm.h"

#include "desk/fader.h"
#include "platform/application.h"

namespace {

constexpr int kFull = 255;

/// All four run from 0 to 255. A mix between two levels is truncated toward scene A.
constexpr std::uint8_t MixLevel(int a, int b, int crossFade, int master)
{
    // With a = 100, b = 50 and crossFade = 128, -6400 / 255 gives -25 and a mix of 75; a master of
    // 128 then makes it 37. At 0 and 255 the mix is exactly `a` or `b`.
    const int mix = (b - a) * crossFade / kFull + a;
    return static_cast<std::uint8_t>(master * mix / kFull);
}

void ShowValueAsHint(TTrackBar& fader)
{
    fader.SetHint(std::to_string(FaderValue(fader)));
    Application->ActivateHint();
}

} // namespace

void TMain::FaderChange(TControl* Sender)
{
    if (auto* fader = dynamic_cast<TTrackBar*>(Sender)) {
        RecomputeChannel(fader->Tag);
        ShowValueAsHint(*fader);
    }
}

void TMain::FadersChange(TControl* Sender)
{
    if (Sender == CrossFader)
        EnableCrossFaderButtons();
    if (Sender == TimeFader)
        ETime->SetText(std::to_string(FaderValue(*TimeFader)) + " sec");
    if (Sender == MasterFader)
        EMaster->SetText(std::to_string(FaderValue(*MasterFader) * 100 / kFull) + " %");

    // One scene's faders are enough to name every channel. They are null until the bank is built,
    // which is when the constructor first calls this.
    for (const TTrackBar* fader : FFadersA) {
        if (fader)
            RecomputeChannel(fader->Tag);
    }
    if (auto* fader = dynamic_cast<TTrackBar*>(Sender))
        ShowValueAsHint(*fader);
}

// The button matches none of the three faders and is no track bar, so only the channels are
// recomputed.
void TMain::BBlackClick(TControl* Sender)
{
    FadersChange(Sender);
}

// Copying is possible only with a scene fully live, so between the ends both copy buttons are off.
void TMain::EnableCrossFaderButtons() const
{
    const bool atA = SceneAIsLive(*CrossFader);
    const bool atB = SceneBIsLive(*CrossFader);
    BAutoA->SetEnabled(!atA);
    BAutoB->SetEnabled(!atB);
    BHardA->SetEnabled(!atA);
    BHardB->SetEnabled(!atB);
    BCopyA->SetEnabled(atA);
    BCopyB->SetEnabled(atB);
}

void TMain::RecomputeChannel(int channel)
{
    // Black counts as a master of zero and leaves the fader alone, so releasing it restores the
    // levels.
    const int master = BBlack->Down() ? 0 : FaderValue(*MasterFader);
    const std::uint8_t level =
        MixLevel(FaderValue(*FFadersA[channel]), FaderValue(*FFadersB[channel]),
                 CrossFader->Position(), master);
    FIndicators[channel]->SetColor({level, level, level});
    // Has to precede `UpdateDmxBuffer`, which reads the levels from the tags.
    FIndicators[channel]->Tag = level;
    UpdateDmxBuffer();
}
