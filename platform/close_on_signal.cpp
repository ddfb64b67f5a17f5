#include "platform/close_on_signal.h"

#include <QApplication>

#include <atomic>
#include <csignal>

namespace {

std::atomic<const TWakeup*> SignalWakeup;

void HandleSignalsWith(void (*handler)(int))
{
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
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
