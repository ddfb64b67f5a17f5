#include "platform/close_on_signal.h"

#include <QApplication>

#include <atomic>
#include <csignal>

namespace {

std::atomic<const TWakeup*> SignalWakeup;

bool IsIgnored(int signal)
{
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

void HandleSignalsWith(void (*handler)(int))
{
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
    if (!IsIgnored(SIGHUP)) // Under nohup, the show is meant to outlive the terminal.
        std::signal(SIGHUP, handler);
}

} // namespace

TCloseOnSignal::TCloseOnSignal() : FWakeup(QApplication::closeAllWindows)
{
    SignalWakeup = &FWakeup;
    HandleSignalsWith([](int) { SignalWakeup.load()->Raise(); });
}

TCloseOnSignal::~TCloseOnSignal()
{
    // The program is on its way out; one more Ctrl+C must not turn that into a failure.
    HandleSignalsWith(SIG_IGN);
}
