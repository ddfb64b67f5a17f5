/*
 * Holds queued bytes until Advance plays those due by then into the receiver. Each byte is judged
 * by the settings and break state at that call, so advance to the present before changing them.
 */
#include "tests/chip/uart.h"

namespace {

constexpr std::chrono::microseconds kByteTime(44);

} // namespace

void TUart::Advance(TTime now)
{
    while (!FJammed && !FBytes.empty() && FFrontStart + kByteTime <= now) {
        FReceiver.Byte(FFrontStart, FBytes.front(), DmxBaudRate && DmxFormat && !FInBreak);
        FBytes.pop_front();
        FFrontStart += kByteTime;
    }
}

void TUart::Queue(TTime now, std::span<const std::uint8_t> bytes)
{
    // While bytes are waiting, the front one keeps its start time.
    if (FBytes.empty())
        FFrontStart = now;
    FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
}

void TUart::SetBreak(TTime now, bool on)
{
    if (on && !FInBreak)
        FReceiver.BreakBegins(now);
    if (!on && FInBreak)
        FReceiver.BreakEnds(now);
    FInBreak = on;
}

void TUart::SetJammed(TTime now, bool jammed)
{
    if (FJammed && !jammed)
        FFrontStart = now;
    FJammed = jammed;
}

void TUart::Cut()
{
    Purge();
    FReceiver.EndFrame();
}

void TUart::LosePower()
{
    Purge();
    FReceiver.DiscardFrame();
    FInBreak = DmxBaudRate = DmxFormat = false;
}

TTime TUart::TimeWhenDownTo(std::size_t count) const
{
    // With 3 bytes held and a count of 1, this is 88 us after the front byte starts.
    return FFrontStart + kByteTime * (std::ssize(FBytes) - static_cast<std::ptrdiff_t>(count));
}
