#pragma once

#include "platform/wakeup.h"

/// While it lives, SIGINT and SIGTERM close the windows as the operator would.
class TCloseOnSignal {
public:
    TCloseOnSignal();
    ~TCloseOnSignal();

private:
    TWakeup FWakeup;
};
