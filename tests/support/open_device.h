#pragma once

#include "platform/serial_device.h"
#include "tests/chip/chip.h"

#include <stdexcept>

/// A fresh chip, open and set for DMX512, without the second that Connect takes.
inline std::unique_ptr<TSerialDevice> OpenDevice(const chip::TSetup& setup = {})
{
    chip::Reset(setup);
    auto device = TSerialDevice::Open(setup.Description);
    if (!device || !device->SetLineState({.BaudRate = 250'000, .StopBits = 2}))
        throw std::runtime_error("The chip did not open");
    return device;
}
