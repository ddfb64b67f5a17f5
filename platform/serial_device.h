#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct ftdi_context;

struct TLineState {
    int BaudRate = 9600;
    int ByteSize = 8;
    int StopBits = 1;
};

/// An open FTDI serial chip that sends frames, each a break followed by writes.
///
/// It keeps the line's clock, so the calls of a frame may follow each other without pause and
/// still make a legal DMX512 signal. They report no errors, and none of them blocks for long on a
/// chip that has stalled or gone. For use by one thread at a time.
class TSerialDevice {
public:
    /// From a frame's break to the return of the write that fills it, whatever the chip buffers.
    static constexpr std::chrono::milliseconds kFrameCallsTime{20};

    /// Of the first chip attached. Nothing if there is none, or if we may not ask it.
    static std::optional<std::string> FirstDescription();

    /// Opens the first chip if it has this description, and never a later one that shares it.
    static std::unique_ptr<TSerialDevice> Open(const std::string& description);

    /// Lets the last bytes out, leaves the line idle and hands the chip back to the kernel.
    ~TSerialDevice();

    /// Nothing if the chip doesn't answer.
    std::optional<TLineState> LineState();

    /// Also makes the line raw: no parity, no flow control, no error character, RTS off.
    bool SetLineState(const TLineState& state);

    void Purge();
    void ClearRts();

    /// Begins a frame, once the bytes of the last one have left the chip.
    void SetBreak();
    void ClearBreak();
    void Write(std::span<const std::uint8_t> bytes);

private:
    using TClock = std::chrono::steady_clock;
    using TContext = std::unique_ptr<ftdi_context, void (*)(ftdi_context*)>;

    explicit TSerialDevice(TContext context);

    static TContext NewContext();
    std::optional<std::uint16_t> ModemStatus();
    bool SendFormat(const TLineState& state, bool inBreak);
    bool Drain();

    TContext FContext;
    TLineState FLineState;
    TClock::time_point FFrameStart;
    TClock::time_point FIdleAt; ///< The earliest that the bytes written can have left the chip.
    bool FFrameIntact = false;  ///< No call of this frame has failed.
};
