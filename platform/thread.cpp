#include "platform/thread.h"

#include "platform/application.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>

namespace {

// The lowest real-time priority outranks every ordinary thread, fits any limit that grants real
// time at all, and stays below the kernel's interrupt threads, which USB depends on.
void AskForRealTime()
{
    sched_param parameters{};
    parameters.sched_priority = sched_get_priority_min(SCHED_FIFO);
    // An ordinary thread's sleeps may be stretched by 50 µs each; that much we can always turn off.
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) != 0)
        prctl(PR_SET_TIMERSLACK, 1UL);
}

} // namespace

void TThread::Resume()
{
    FThread = std::thread([this] {
        if (FPriority == TThreadPriority::TimeCritical)
            AskForRealTime();
        Execute();
    });
}

void TThread::Synchronize(std::function<void()> method)
{
    Application->Post(std::move(method)).wait();
}

void TThread::TerminateAndWait()
{
    Terminate();
    if (FThread.joinable())
        FThread.join();
}
