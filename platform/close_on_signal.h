#pragma once

#include "platform/wakeup.h"

/// While it lives, SIGINT, SIGTERM and SIGHUP close the windows as the operator would.
class TCloseOnSignal {
public:
    TCloseOnSignal();
    ~TCloseOnSignal();

private:
    TWakeup FWakeup;
};
