/*
 * Measures how soon the desk reacts to a key or fader, and how evenly an automatic fade steps.
 * Both benchmarks begin with a `TSendingDesk`, drive its window from this thread, gather times in
 * milliseconds and publish figures as counters.
 */
#include "tests/support/desk.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <numeric>
#include <span>

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TTime start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Takes a copy because it sorts. `values` must not be empty: 2000 values give index 1980, and 255
// give index 252.
double Percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

double Mean(std::span<const double> values)
{
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

struct TSendingDesk : TDesk {
    TSendingDesk()
    {
        SetScene("FaderA", {255, 255, 255, 255, 255, 255, 255, 255, 9, 9, 9, 9, 9, 9, 9, 9});
        Set("TBFrameRate", 44);
        Click("BConnect");
        // Send is enabled by a successful Connect, so this click has to come last.
        Click("BSend");
    }
};

/// From the event's arrival at the window to the handler's return, by when the slots are written.
/// The master is the worst case: it recomputes all sixteen channels.
void Response(benchmark::State& state)
{
    const TSendingDesk desk;
    auto& master = TDesk::Find<QSlider>("MasterFader");
    std::vector<double> times;
    while (state.KeepRunning()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, {});
        auto start = TClock::now();
        QCoreApplication::sendEvent(TDesk::Window().windowHandle(), &key);
        times.push_back(MillisecondsSince(start));
        // Work that was put off, such as repainting, runs here, after the time is taken, and so is
        // not counted.
        QCoreApplication::processEvents();

        start = TClock::now();
        master.setValue(255);
        times.push_back(MillisecondsSince(start));
        QCoreApplication::processEvents();
    }
    state.counters["key or fader to slot buffer, 99th percentile (goal: 1 ms)"] =
        Percentile99(times);
}

void Fade(benchmark::State& state)
{
    const TSendingDesk desk;
    QEventLoop loop;
    TTime start;
    std::vector<double> lateness;
    QObject::connect(&TDesk::Find<QSlider>("CrossFader"), &QSlider::valueChanged, &loop, [&] {
        // The time fader starts at 5 seconds and the crossfader has 255 steps to go, so the step
        // with index 51 is due after 1000 ms.
        const double due = static_cast<double>(lateness.size()) * 5000 / 255;
        lateness.push_back(MillisecondsSince(start) - due);
        if (lateness.size() == 255)
            loop.quit();
    });
    while (state.KeepRunning()) {
        // Taken before the click, since the fade's thread starts within it.
        start = TClock::now();
        Main->BAutoB->Click();
        loop.exec();
    }
    const std::span steps(lateness);
    state.counters["5-second fade: lateness of steps, 99th percentile (goal: 3 ms)"] =
        Percentile99(lateness);
    // A constant delay cancels out in this difference; what remains is lateness that grew during
    // the fade.
    state.counters["5-second fade: drift from first to last 50 steps (goal: 0 ms)"] =
        Mean(steps.last(50)) - Mean(steps.first(50));
}

BENCHMARK(Response)->Iterations(1000);
// `lateness` is not cleared and the loop quits at exactly 255 entries, so this allows one
// iteration only.
BENCHMARK(Fade)->Iterations(1);

} // namespace
