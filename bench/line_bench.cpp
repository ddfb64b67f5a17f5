/*
 * Checks the timing of the frames that `TDmxSender` puts on the line. `Line` calls `Send` for each
 * rate and buffer size, counts the illegal frames and compares the rate achieved with the one
 * asked for. It runs once on an idle machine and once against threads that spin.
 */
#include "output/t_dmx_sender.h"
#include "tests/support/open_device.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kFramesPerRate = 20;
constexpr double kLineLimit = 44.1;

// The caller must keep the result: destroying a `std::jthread` asks it to stop and joins it, which
// ends the load.
std::vector<std::jthread> KeepEveryCoreBusy()
{
    std::vector<std::jthread> threads(std::thread::hardware_concurrency());
    for (std::jthread& thread : threads) {
        thread = std::jthread([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
            }
        });
    }
    return threads;
}

std::vector<TFrame> Send(int rate, std::size_t bufferSize)
{
    const auto device = OpenDevice({.BufferSize = bufferSize});
    // Declared after the device it refers to, so it is destroyed first.
    TDmxSender sender(*device);
    sender.SetPriority(TThreadPriority::TimeCritical);
    sender.SetFrameRate(rate);
    // Priority and rate are set before this, so that they hold from the first frame.
    sender.Resume();
    return WaitForFrames(kFramesPerRate);
}

// Needs two frames or more. Twenty frames enclose nineteen intervals, so a span of 1.9 s means 10
// per second.
double RateOf(const std::vector<TFrame>& frames)
{
    const std::chrono::duration<double> time = frames.back().Start - frames.front().Start;
    return static_cast<double>(frames.size() - 1) / time.count();
}

/// Every rate from 10 to 44, with chip buffers of 128 and 512 bytes.
void Line(benchmark::State& state, bool busy)
{
    const auto load = busy ? KeepEveryCoreBusy() : std::vector<std::jthread>();
    double illegal = 0;
    double worstError = 0;
    // Starts at the limit and can only fall, so the share reported below is at most 100 %.
    double topRate = kLineLimit;
    while (state.KeepRunning()) {
        for (const std::size_t bufferSize : {128, 512}) {
            for (int rate = 10; rate <= 44; ++rate) {
                const auto frames = Send(rate, bufferSize);
                for (const TFrame& frame : frames)
                    illegal += frame.Legal() ? 0 : 1;
                // A relative error: 9.8 frames per second where 10 were asked for counts as 0.02,
                // reported as 2 %.
                worstError = std::max(worstError, std::abs(RateOf(frames) / rate - 1));
                if (rate == 44)
                    topRate = std::min(topRate, RateOf(frames));
            }
        }
    }

    const std::string setting = std::string(busy ? "every core busy" : "idle machine") +
                                (chip::Status().WrittenInRealTime ? ", real time: " : ": ");
    state.counters[setting + "illegal frames (goal: 0)"] = illegal;
    state.counters[setting + "worst error of the rate (goal: 5 %)"] = 100 * worstError;
    state.counters[setting + "top rate, of the line's limit (goal: 95 %)"] =
        100 * topRate / kLineLimit;
}

// One iteration already covers 35 rates with two buffer sizes, 70 runs of the sender.
BENCHMARK_CAPTURE(Line, Idle, false)->Iterations(1);
BENCHMARK_CAPTURE(Line, Busy, true)->Iterations(1);

} // namespace
