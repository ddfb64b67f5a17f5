#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

using TTime = std::chrono::steady_clock::time_point;
using TLevels = std::array<int, 16>;

/// What a lamp reads from one break to the next.
struct TFrame {
    TTime Start;
    std::chrono::nanoseconds Break{};
    std::chrono::nanoseconds Mark{};
    std::vector<std::uint8_t> Bytes; ///< The start code, then the slots.
    bool Garbled = false;            ///< A byte met the break, or was not 250 000 baud 8N2.

    /// Timed as ANSI E1.11 demands, whole, with start code 0 and nothing above slot 16.
    bool Legal() const;
    TLevels Levels() const;
};

std::ostream& operator<<(std::ostream& out, const TFrame& frame);

/// Turns what happens on the line into frames. Bytes with no break before them make a frame too.
class TReceiver {
public:
    explicit TReceiver(std::function<void(TFrame)> onFrame) : FOnFrame(std::move(onFrame)) {}

    void BreakBegins(TTime time);
    void BreakEnds(TTime time);
    void Byte(TTime start, std::uint8_t value, bool readable);

    /// The frame in progress gets no more bytes.
    void EndFrame();
    void DiscardFrame() { FFrame.reset(); }

private:
    std::function<void(TFrame)> FOnFrame;
    std::optional<TFrame> FFrame;
};
