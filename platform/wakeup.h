#pragma once

#include <QSocketNotifier>

#include <functional>

/// Has the event loop run a handler. Several raises may be answered by one run.
class TWakeup {
public:
    explicit TWakeup(std::function<void()> handler);
    ~TWakeup();

    /// Safe from any thread and from a signal handler.
    void Raise() const;

private:
    int FDescriptor;
    QSocketNotifier FNotifier{QSocketNotifier::Read};
};
