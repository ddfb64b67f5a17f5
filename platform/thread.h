#pragma once

#include <atomic>
#include <functional>
#include <thread>

enum class TThreadPriority { Normal, TimeCritical };

/// A thread that is created suspended, configured, then resumed.
class TThread {
public:
    virtual ~TThread() = default;

    /// Call before `Resume`. Where the system refuses, the thread runs at normal priority.
    void SetPriority(TThreadPriority priority) { FPriority = priority; }

    /// Starts `Execute`. Throws `std::system_error` if the system can't.
    void Resume();

    /// Asks the thread to end, and returns at once.
    void Terminate() { FTerminated = true; }

protected:
    virtual void Execute() = 0;

    bool Terminated() const { return FTerminated; }

    /// Runs `method` on the UI thread and waits for it. The end of the program skips both.
    static void Synchronize(std::function<void()> method);

    /// For the destructor of the final class: by ours, the fields that `Execute` uses are gone.
    void TerminateAndWait();

private:
    TThreadPriority FPriority = TThreadPriority::Normal;
    std::atomic<bool> FTerminated = false;
    std::thread FThread;
};
