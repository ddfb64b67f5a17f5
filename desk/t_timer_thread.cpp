#include "desk/t_timer_thread.h"

#include "desk/MainForm.h"
#include "desk/fader.h"
#include "platform/application.h"
#include "platform/clock.h"

using namespace std::chrono_literals;

TTimerThread::TTimerThread(bool fadeToA, float seconds, std::function<void()> onEnded)
    : FInterval(seconds), FFadeToA(fadeToA), FOnEnded(std::move(onEnded))
{
    Resume();
}

TTimerThread::~TTimerThread()
{
    TerminateAndWait();
}

void TTimerThread::Execute()
{
    const TTrackBar& crossFader = *Main->CrossFader;
    const auto stepTime = std::chrono::duration<double>(FInterval) / 255;
    const auto start = PerformanceCounter();

    // Every step is due by the start, not by the step before, so a late one shifts no other.
    for (int step = 0; !Terminated(); ++step) {
        while (PerformanceCounter() - start < step * stepTime)
            Sleep(1ms);
        Synchronize([this] { Step(); });
        if (SceneAIsLive(crossFader) || SceneBIsLive(crossFader))
            break;
    }
    FRunning = false;
    Application->Post(FOnEnded);
}

// A cut sets the flag on this same thread, so no step that was already on its way can undo it.
void TTimerThread::Step()
{
    if (!Terminated())
        Main->CrossFader->SetPosition(Main->CrossFader->Position() + (FFadeToA ? -1 : 1));
}
