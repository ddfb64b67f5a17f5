/*
 * Supplies the PerformanceCounter that the tests link, giving either real time or a moment fixed
 * by TTestClock, and counting each reading. The shared state is atomic, so readers may be on other
 * threads.
 */
#include "tests/support/test_clock.h"

#include "platform/clock.h"
#include "tests/support/wait.h"

#include <atomic>

namespace {

// The clock's epoch marks "not frozen".
constexpr TTime kRealTime{};

std::atomic<TTime> FrozenAt = kRealTime;
std::atomic<int> ReadingCount;

} // namespace

// The linker takes this one, and so never looks for the platform's.
TTime PerformanceCounter()
{
    const TTime frozen = FrozenAt;
    ++ReadingCount;
    return frozen == kRealTime ? std::chrono::steady_clock::now() : frozen;
}

TTestClock::TTestClock()
{
    FrozenAt = FStart;
}

TTestClock::~TTestClock()
{
    FrozenAt = kRealTime;
}

void TTestClock::Set(std::chrono::duration<double> time)
{
    FrozenAt = FStart + std::chrono::duration_cast<TTime::duration>(time);
}

int TTestClock::Readings()
{
    return ReadingCount;
}

bool TTestClock::WaitForIdleReader()
{
    // Five readings beyond the count at the call are enough.
    return WaitFor([enough = Readings() + 5] { return Readings() >= enough; });
}
