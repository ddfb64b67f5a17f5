#pragma once

#include "platform/wakeup.h"

#include <future>
#include <mutex>
#include <vector>

/// Carries calls from other threads to the UI thread. They cross under a standard mutex, which
/// ThreadSanitizer can follow; Qt only wakes the loop.
class TCallQueue {
public:
    /// The future becomes ready when the call has run or has been dropped.
    std::future<void> Post(std::function<void()> call);

    /// Drops the waiting calls and all later ones, which lets go of whoever waits for them.
    void Close();

private:
    using TCalls = std::vector<std::packaged_task<void()>>;

    TCalls TakeCalls();
    void RunCalls();

    std::mutex FMutex;
    TCalls FCalls;
    bool FClosed = false;
    TWakeup FWakeup{[this] { RunCalls(); }};
};
