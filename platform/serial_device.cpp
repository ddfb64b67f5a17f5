#include "platform/serial_device.h"

#include <ftdi.h>

#include <algorithm>
#include <array>
#include <thread>

using namespace std::chrono_literals;

namespace {

// ANSI E1.11's minimums for a transmitter.
constexpr auto kBreakTime = 92us;
constexpr auto kMarkTime = 12us;

// Over four frames' time, yet short enough for the window to wait out a few on a stalled chip.
constexpr auto kTimeout = 100ms;
constexpr auto kPollInterval = 100us;

constexpr std::uint16_t kTransmitterEmpty = 0x4000;

using TDeviceList = std::unique_ptr<ftdi_device_list, void (*)(ftdi_device_list*)>;

TDeviceList ListChips(ftdi_context* context)
{
    ftdi_device_list* list = nullptr;
    if (context)
        ftdi_usb_find_all(context, &list, 0, 0); // The ids 0, 0 stand for all known chips.
    return {list, ftdi_list_free2};
}

std::optional<std::string> DescribeFirst(ftdi_context* context, const TDeviceList& chips)
{
    std::array<char, 128> text{}; // A USB string has at most 126 characters.
    if (!chips || ftdi_usb_get_strings(context, chips->dev, nullptr, 0, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0) != 0)
        return std::nullopt;
    return text.data();
}

std::chrono::nanoseconds ByteTime(const TLineState& state)
{
    const int bits = 1 + state.ByteSize + state.StopBits;
    return std::chrono::nanoseconds(1s) * bits / state.BaudRate;
}

// A sleep this short would overrun by more than its length, and the top rate has no time to spare.
void SpinFor(std::chrono::microseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

} // namespace

TSerialDevice::TContext TSerialDevice::NewContext()
{
    TContext context(ftdi_new(), ftdi_free);
    if (context) {
        context->usb_read_timeout = context->usb_write_timeout = kTimeout.count();
        context->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
    }
    return context;
}

std::optional<std::string> TSerialDevice::FirstDescription()
{
    const TContext context = NewContext();
    return DescribeFirst(context.get(), ListChips(context.get()));
}

std::unique_ptr<TSerialDevice> TSerialDevice::Open(const std::string& description)
{
    TContext context = NewContext();
    const TDeviceList chips = ListChips(context.get());
    if (DescribeFirst(context.get(), chips) != description ||
        ftdi_usb_open_dev(context.get(), chips->dev) != 0)
        return nullptr;
    return std::unique_ptr<TSerialDevice>(new TSerialDevice(std::move(context)));
}

TSerialDevice::TSerialDevice(TContext context) : FContext(std::move(context)) {}

TSerialDevice::~TSerialDevice()
{
    std::this_thread::sleep_until(FIdleAt);
    Drain();
    SendFormat(FLineState, false); // The call that ended the last break may have failed.
    ftdi_usb_close(FContext.get());
}

// The chip can't tell its settings, so we remember them; they hold as long as it still answers.
std::optional<TLineState> TSerialDevice::LineState()
{
    return ModemStatus() ? std::optional(FLineState) : std::nullopt;
}

bool TSerialDevice::SetLineState(const TLineState& state)
{
    ftdi_context* const chip = FContext.get();
    const bool accepted = ftdi_set_baudrate(chip, state.BaudRate) == 0 &&
                          SendFormat(state, false) &&
                          ftdi_setflowctrl(chip, SIO_DISABLE_FLOW_CTRL) == 0 &&
                          ftdi_set_error_char(chip, 0, 0) == 0 && ftdi_setrts(chip, 0) == 0;
    if (accepted)
        FLineState = state;
    return accepted;
}

void TSerialDevice::Purge()
{
    ftdi_tcioflush(FContext.get());
}

void TSerialDevice::ClearRts()
{
    ftdi_setrts(FContext.get(), 0);
}

void TSerialDevice::SetBreak()
{
    // A write returns while the chip still holds the frame's tail; a break now would cut it off.
    std::this_thread::sleep_until(FIdleAt);
    FFrameStart = TClock::now();

    // A tail that won't leave is thrown away. Sent after the break, its zeros would be a blackout.
    const bool empty = Drain() || ftdi_tcoflush(FContext.get()) == 0;
    FFrameIntact = empty && SendFormat(FLineState, true);
    SpinFor(kBreakTime);
}

void TSerialDevice::ClearBreak()
{
    if (!SendFormat(FLineState, false))
        FFrameIntact = false;
    SpinFor(kMarkTime);
}

void TSerialDevice::Write(std::span<const std::uint8_t> bytes)
{
    const auto count = static_cast<int>(bytes.size());
    FIdleAt = std::max(FIdleAt, TClock::now()) + count * ByteTime(FLineState);

    // Sent after a lost start code, every level would reach its neighbour's lamp. A frame that has
    // failed is dropped, but takes its usual time, so that the sender can't spin on a dead chip.
    FFrameIntact = FFrameIntact && ftdi_write_data(FContext.get(), bytes.data(), count) == count;

    if (const auto callsEnd = FFrameStart + kFrameCallsTime; FIdleAt > callsEnd)
        std::this_thread::sleep_until(callsEnd);
}

std::optional<std::uint16_t> TSerialDevice::ModemStatus()
{
    std::uint16_t status = 0;
    if (ftdi_poll_modem_status(FContext.get(), &status) != 0)
        return std::nullopt;
    return status;
}

// The break shares its request with the byte format, which therefore goes out again each time.
bool TSerialDevice::SendFormat(const TLineState& state, bool inBreak)
{
    return ftdi_set_line_property2(FContext.get(), static_cast<ftdi_bits_type>(state.ByteSize),
                                   state.StopBits == 1 ? STOP_BIT_1 : STOP_BIT_2, NONE,
                                   inBreak ? BREAK_ON : BREAK_OFF) == 0;
}

// `FIdleAt` is too early whenever the thread was held up on its way to the chip, so ask the chip.
bool TSerialDevice::Drain()
{
    const auto deadline = TClock::now() + kTimeout;
    while (const auto status = ModemStatus()) {
        if ((*status & kTransmitterEmpty) != 0)
            return true;
        if (TClock::now() > deadline)
            break;
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}
