/*
 * Runs the program as a process of its own, works it through xdotool, and asks the system for its
 * processor time and resident memory. `Processor` measures it at rest, after a fade and while
 * sending. `Memory` compares the size after one round of `Churn` with the size after ten more.
 */
#include "tests/support/program.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <thread>

// These figures are of the real program on an X server, and include the simulated chip inside it.

using namespace std::chrono_literals;

namespace {

// This clock adds up the time of all threads of the process, so it can run faster than real time.
std::chrono::duration<double> ProcessorTime(const TProgram& program)
{
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(program.Pid(), &clock);
    clock_gettime(clock, &time);
    return time.tv_sec * 1s + time.tv_nsec * 1ns;
}

// The share of one core over ten seconds: 0.05 s of processor time gives 0.5 %.
double ProcessorPercent(const TProgram& program)
{
    std::this_thread::sleep_for(1s); // What went before has to die down.
    const auto before = ProcessorTime(program);
    std::this_thread::sleep_for(10s);
    return 100 * (ProcessorTime(program) - before) / 10s;
}

double ResidentMiB(const TProgram& program)
{
    double pages = 0;
    // The resident size is the second field, in pages; the second read overwrites the first.
    std::ifstream("/proc/" + std::to_string(program.Pid()) + "/statm") >> pages >> pages;
    return pages * getpagesize() / (1024 * 1024);
}

void SendAtTopRate(TProgram& program)
{
    program.StartOutput();
    // By the form's layout the slider begins at x = 4 + 8 + 8 = 20, and 25 lies 15/34 along its
    // 150 pixels, so the handle is near 87. The drag ends beyond the slider, at its maximum.
    program.Xdotool("mousemove --window %w 87 129 mousedown 1 mousemove --window %w 300 129 "
                    "mouseup 1 key shift+Tab"); // The focus ends on Send.
}

/// A thousand fades, and a hundred times Stop and Send.
void Churn(TProgram& program)
{
    program.Xdotool("key --delay 4 --repeat 500 End Home");
    // An even number of presses, so the program is sending again afterwards.
    program.Xdotool("key --delay 20 --repeat 200 space");

    const int level = program.Wire().Levels[0];
    // Page Up cuts to scene A and 1 raises its first channel by 10. Eleven rounds take that level
    // from 0 to 110, well short of 255.
    program.Xdotool("key Prior 1");
    if (!WaitFor([&] { return program.Wire().Levels[0] == level + 10; }))
        throw std::runtime_error("The program no longer follows the keys");
}

void Processor(benchmark::State& state)
{
    TProgram program;
    while (state.KeepRunning()) {
        state.counters["processor, idle (goal: 0.5 % of a core)"] = ProcessorPercent(program);
        // Six seconds outlast the five-second fade; Page Up then cuts back to scene A.
        program.Xdotool("key End sleep 6 key Prior");
        state.counters["processor, idle after a fade (goal: 0.5 % of a core)"] =
            ProcessorPercent(program);
        SendAtTopRate(program);
        state.counters["processor, sending at 44 (goal: 3 % of a core)"] =
            ProcessorPercent(program);
    }
}

void Memory(benchmark::State& state)
{
    TProgram program;
    SendAtTopRate(program);
    // A first round before the first reading keeps one-time allocations out of the comparison.
    Churn(program);
    state.counters["resident memory (goal: 60 MiB)"] = ResidentMiB(program);
    while (state.KeepRunning())
        Churn(program);
    state.counters["resident memory after 10,000 fades, 1,000 Stop and Send (goal: level)"] =
        ResidentMiB(program);
}

BENCHMARK(Processor)->Iterations(1);
BENCHMARK(Memory)->Iterations(10);

} // namespace
