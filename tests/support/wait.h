#pragma once

#include "tests/chip/receiver.h"

#include <functional>

/// Handles events, if there is an application, until `condition` holds. False if it never does.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

/// The frames that the chip has sent since it was last asked, once there are at least `count`.
std::vector<TFrame> WaitForFrames(std::size_t count);

/// Skips frames until one carries these levels.
[[nodiscard]] bool WaitForLevels(const TLevels& levels);
