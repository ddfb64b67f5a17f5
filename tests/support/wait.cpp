/*
 * Polls a condition while handling Qt events, and builds on that to gather or search the chip's
 * frames.
 */
#include "tests/support/wait.h"

#include "tests/chip/chip.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Tested before the deadline, so a condition that already holds succeeds without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(500us);
        QCoreApplication::processEvents();
    }
    return true;
}

std::vector<TFrame> WaitForFrames(std::size_t count)
{
    std::vector<TFrame> frames;
    // Batches add up across polls, so the result can exceed `count`.
    const auto enough = [&] {
        std::ranges::move(chip::TakeFrames(), std::back_inserter(frames));
        return frames.size() >= count;
    };
    if (!WaitFor(enough))
        throw std::runtime_error("The frames did not come");
    return frames;
}

bool WaitForLevels(const TLevels& levels)
{
    return WaitFor([&] {
        // The whole batch is taken, so frames that follow the match in it are dropped too.
        return std::ranges::any_of(chip::TakeFrames(),
                                   [&](const TFrame& frame) { return frame.Levels() == levels; });
    });
}
