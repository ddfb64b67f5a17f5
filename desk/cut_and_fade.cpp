/*
 * Takes the crossfader to one end, at once or by a timed thread. Either way `StopFade` first sets
 * the current fade aside, and `ReleaseEndedFades` destroys it once its thread has ended.
 */
#include "desk/MainForm.h"

#include "desk/fader.h"
#include "desk/t_timer_thread.h"

void TMain::AutoFade(TControl* Sender)
{
    StopFade();
    const auto seconds = static_cast<float>(FaderValue(*TimeFader));
    FAutoFade =
        std::make_unique<TTimerThread>(Sender == BAutoA, seconds, [this] { ReleaseEndedFades(); });
}

void TMain::BHardClick(TControl* Sender)
{
    // Otherwise a running fade would move the crossfader away from the end again.
    StopFade();
    if (Sender == BHardA)
        CrossFader->SetPosition(CrossFader->Min());
    if (Sender == BHardB)
        CrossFader->SetPosition(CrossFader->Max());
}

// Releasing the fade here would wait for its thread, which may itself be waiting for ours.
void TMain::StopFade()
{
    if (!FAutoFade)
        return;
    FAutoFade->Terminate();
    FStoppedFades.push_back(std::move(FAutoFade));
}

void TMain::ReleaseEndedFades()
{
    // `Running` turns false just before a thread finishes, so the join in the destructor is short.
    std::erase_if(FStoppedFades, [](const auto& fade) { return !fade->Running(); });
    if (FAutoFade && !FAutoFade->Running())
        FAutoFade.reset();
}
