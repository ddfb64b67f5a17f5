/*
 * Turns an eventfd's counter into a call on the event loop: `Raise` adds to the counter, which
 * wakes the notifier, whose slot clears it and runs the handler.
 */
#include "platform/wakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

TWakeup::TWakeup(std::function<void()> handler)
    : FDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (FDescriptor < 0)
        throw std::system_error(errno, std::system_category(), "eventfd");

    QObject::connect(&FNotifier, &QSocketNotifier::activated, [this, run = std::move(handler)] {
        eventfd_t raises = 0;
        // Cleared before the run, so that a raise during the handler brings another run.
        eventfd_read(FDescriptor, &raises);
        run();
    });
    FNotifier.setSocket(FDescriptor);
    FNotifier.setEnabled(true);
}

TWakeup::~TWakeup()
{
    FNotifier.setEnabled(false);
    close(FDescriptor);
}

void TWakeup::Raise() const
{
    eventfd_write(FDescriptor, 1);
}
