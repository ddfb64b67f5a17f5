#pragma once

#include "platform/thread.h"

/// One automatic fade: moves the crossfader a position at a time until it stands at an end.
/// Once told to terminate, it makes no further move.
class TTimerThread final : public TThread {
public:
    /// Starts the fade. `seconds` is the time of a full travel; `onEnded` runs on the UI thread
    /// some time after `Running` has turned false.
    TTimerThread(bool fadeToA, float seconds, std::function<void()> onEnded);
    ~TTimerThread() override;

    /// True from construction on, so also while the thread has yet to begin.
    bool Running() const { return FRunning; }

private:
    void Execute() override;
    void Step();

    std::atomic<bool> FRunning = true;
    const float FInterval;
    const bool FFadeToA;
    const std::function<void()> FOnEnded;
};
