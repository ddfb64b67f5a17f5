#pragma once

#include "tests/chip/receiver.h"

#include <string>

/// A simulated FT232R that takes libusb's place beneath the real libftdi. Linked into a test, it
/// is steered from here. Preloaded into the program, it writes to the file that `LUMACORD_CHIP_LOG`
/// names: for each frame "legal" or "illegal" and sixteen levels, and at exit "released" or "held".
namespace chip {

enum class TFault {
    None,
    Unplugged,       ///< Handles opened before stay dead when it is put back.
    Denied,          ///< Listed, but we may not open it.
    InUse,           ///< Another program has claimed it.
    RefusesBaudRate, ///< Except the 9600 that opening sets.
    RefusesFormat,
    RefusesStatus,
    Stalled, ///< Every transfer times out.
    Jammed,  ///< It answers, but sends nothing.
};

struct TSetup {
    std::size_t BufferSize = 128;
    std::chrono::microseconds RoundTrip{250};
    std::chrono::microseconds WriteHoldUp{0}; ///< Passes before a write gets on its way.
    std::string Description = "FT232R USB UART";
    bool HasTwin = false; ///< A second, sound chip with the same description is listed after it.
};

struct TStatus {
    int OpenHandles = 0;
    bool WithKernelDriver = true;
    bool InBreak = false;
    bool Rts = true;
    bool FlowControl = true;
    bool ErrorCharacter = true;
    bool TwinOpened = false;
    bool WrittenInRealTime = false;
    int Purges = 0;
    int Transfers = 0;
    int Overlaps = 0; ///< Writes by a thread after another has cleared RTS to begin sending.
    std::chrono::milliseconds TimedOut{0}; ///< The time that callers have spent in timeouts.

    /// Left as another program would wish to find it.
    bool Released() const { return OpenHandles == 0 && WithKernelDriver && !InBreak; }
};

/// Replaces the chip with a new one.
void Reset(const TSetup& setup = {});
void SetFault(TFault fault);
TStatus Status();

/// The frames that have ended since the last call.
std::vector<TFrame> TakeFrames();

} // namespace chip
