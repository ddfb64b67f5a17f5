#pragma once

#include <chrono>

/// While it lives, `PerformanceCounter` stands still unless the test moves it.
class TTestClock {
public:
    TTestClock();
    ~TTestClock();

    /// Counted from construction.
    void Set(std::chrono::duration<double> time);

    /// How often the clock has been read, standing still or not.
    static int Readings();

    /// Handles events until the clock has been read often enough to show that its reader waits.
    [[nodiscard]] static bool WaitForIdleReader();

private:
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};
