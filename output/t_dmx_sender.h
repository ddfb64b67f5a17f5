#pragma once

#include "platform/thread.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

class TSerialDevice;

/// From `Resume` on, writes one DMX512 frame after another. Told to terminate, it finishes the
/// frame that it is in and the pause after it; the destructor waits for that.
class TDmxSender final : public TThread {
public:
    static constexpr std::size_t kSlotCount = 512;

    /// The device must outlive the sender, and is the sender's alone while that runs.
    explicit TDmxSender(TSerialDevice& device) : FDevice(device) {}
    ~TDmxSender() override;

    /// Holds from the next pause on. Rates outside 1 to 44 are ignored.
    void SetFrameRate(int fps);
    std::chrono::milliseconds FrameDelay() const { return std::chrono::milliseconds(FFrameDelay); }

    /// Index 0 is DMX slot 1. Holds from the next frame on.
    void SetSlot(std::size_t index, std::uint8_t level) { FSlots[index] = level; }

private:
    void Execute() override;

    std::atomic<int> FFrameDelay = 30; ///< The pause after each frame, in milliseconds.
    TSerialDevice& FDevice;
    std::array<std::atomic<std::uint8_t>, kSlotCount> FSlots{};
    const std::uint8_t FStartCode = 0;
};
