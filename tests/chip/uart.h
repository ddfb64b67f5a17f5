#pragma once

#include "tests/chip/receiver.h"

#include <deque>
#include <span>

/// The chip's transmitter: sends its bytes at 44 µs each, whether or not the line is in break.
/// It has no thread; `Advance` plays out what has happened up to a given time.
class TUart {
public:
    explicit TUart(std::function<void(TFrame)> onFrame) : FReceiver(std::move(onFrame)) {}

    void Advance(TTime now);

    void Queue(TTime now, std::span<const std::uint8_t> bytes);
    void SetBreak(TTime now, bool on);
    void SetJammed(TTime now, bool jammed);
    void Purge() { FBytes.clear(); }

    /// Cuts off the frame in progress, as the kernel's driver does when it takes the chip back.
    void Cut();
    void LosePower();

    std::size_t Held() const { return FBytes.size(); }
    bool InBreak() const { return FInBreak; }

    /// When no more than `count` bytes will be left.
    TTime TimeWhenDownTo(std::size_t count) const;

    bool DmxBaudRate = false;
    bool DmxFormat = false;

private:
    TReceiver FReceiver;
    std::deque<std::uint8_t> FBytes;
    TTime FFrontStart; ///< When the first of `FBytes` begins on the line.
    bool FInBreak = false;
    bool FJammed = false;
};
