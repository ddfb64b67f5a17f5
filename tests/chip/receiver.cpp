/*
 * Gathers breaks and bytes into one frame at a time. The callback gets the frame when the next
 * break begins, when 513 bytes are in, or on EndFrame. Times come from the caller, so calls must
 * follow the order of events on the line.
 */
#include "tests/chip/receiver.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kFrameSize = 513;

} // namespace

bool TFrame::Legal() const
{
    // Slot n is Bytes[n], so slots 1 to 16 may hold any level. The size test must precede the
    // reads of Bytes.
    return Break >= 92us && Mark >= 12us && !Garbled && Bytes.size() == kFrameSize &&
           Bytes[0] == 0 &&
           std::all_of(Bytes.begin() + 17, Bytes.end(), [](int slot) { return slot == 0; });
}

TLevels TFrame::Levels() const
{
    TLevels levels{};
    for (std::size_t slot = 1; slot <= levels.size() && slot < Bytes.size(); ++slot)
        levels[slot - 1] = Bytes[slot];
    return levels;
}

std::ostream& operator<<(std::ostream& out, const TFrame& frame)
{
    return out << "break " << frame.Break / 1us << " us, mark " << frame.Mark / 1us << " us, "
               << frame.Bytes.size() << (frame.Garbled ? " garbled bytes" : " bytes");
}

void TReceiver::BreakBegins(TTime time)
{
    EndFrame();
    FFrame.emplace().Start = time;
}

void TReceiver::BreakEnds(TTime time)
{
    if (FFrame)
        FFrame->Break = time - FFrame->Start;
}

void TReceiver::Byte(TTime start, std::uint8_t value, bool readable)
{
    if (!FFrame)
        FFrame.emplace().Start = start;
    // With a break from 0 to 100 us and a first byte at 112 us, the mark is 12 us. Without a break
    // both stay 0.
    if (FFrame->Bytes.empty())
        FFrame->Mark = start - FFrame->Start - FFrame->Break;
    FFrame->Garbled = FFrame->Garbled || !readable;
    FFrame->Bytes.push_back(value);
    if (FFrame->Bytes.size() == kFrameSize)
        EndFrame();
}

void TReceiver::EndFrame()
{
    if (FFrame)
        FOnFrame(std::move(*FFrame));
    FFrame.reset();
}
