#include "platform/call_queue.h"

#include <utility>

std::future<void> TCallQueue::Post(std::function<void()> call)
{
    std::packaged_task<void()> task(std::move(call));
    auto done = task.get_future();

    const std::scoped_lock lock(FMutex);
    if (!FClosed) {
        FCalls.push_back(std::move(task));
        FWakeup.Raise();
    }
    return done;
}

void TCallQueue::Close()
{
    const std::scoped_lock lock(FMutex);
    FClosed = true;
    FCalls.clear();
}

TCallQueue::TCalls TCallQueue::TakeCalls()
{
    const std::scoped_lock lock(FMutex);
    return std::exchange(FCalls, {});
}

// Calls posted meanwhile wait for the loop's next turn, so no thread can starve the keyboard.
void TCallQueue::RunCalls()
{
    for (auto& call : TakeCalls())
        call();
}
