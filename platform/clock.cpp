#include "platform/clock.h"

// Alone in its file, so that the tests can link a clock of their own in its place.
std::chrono::steady_clock::time_point PerformanceCounter()
{
    return std::chrono::steady_clock::now();
}
