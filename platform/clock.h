#pragma once

#include <chrono>
#include <thread>

/// The time on a high-resolution clock that never jumps.
std::chrono::steady_clock::time_point PerformanceCounter();

inline void Sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}
