/*
 * Simulates a USB serial chip beneath libftdi by defining the libusb functions that it calls.
 * Control and bulk transfers go through `Transfer`, which brings the UART up to the time of
 * arrival, applies the request to the one global `Chip` and sleeps as long as the call should
 * take. Finished frames reach `Receive`, which keeps them for `TakeFrames` or, if
 * `LUMACORD_CHIP_LOG` names a file, writes them there. Tests set the scene with `Reset` and
 * `SetFault`, and `Chip.Mutex` guards what they share with the sending thread.
 */
#include "tests/chip/chip.h"

#include "tests/chip/uart.h"

#include <ftdi.h>
#include <libusb.h>
#include <sched.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

using namespace std::chrono_literals;
using chip::TFault;

struct libusb_context {};

struct libusb_device {
    bool Twin;
};

struct libusb_device_handle {
    // The chip's count at the time of opening. Once the chip has been pulled the two differ, and
    // the handle stays dead even after it is plugged in again.
    int Plugging;
    bool AutoDetach = false;
};

namespace {

// Divisors of 3 MHz: 3,000,000 / 12 = 250,000. In 0x4138 the low bits are 312 and the top two add
// a half, and 3,000,000 / 312.5 = 9600.
constexpr int kDivisorOf250000 = 12;
constexpr int kDivisorOf9600 = 0x4138;
constexpr int kFormat8N2 = 0x1008;
constexpr int kBreakBit = 0x4000;
// Goes into the reply's second byte, which libftdi shifts up by 8. The driver thus sees 0x6000,
// which includes the 0x4000 it waits for.
constexpr unsigned char kTransmitterEmpty = 0x60;

TTime Now()
{
    return std::chrono::steady_clock::now();
}

/// The chip. Whoever uses it holds `Mutex`.
struct TChip {
    TChip()
    {
        if (const char* path = std::getenv("LUMACORD_CHIP_LOG"))
            Log.open(path);
    }

    // Runs at the normal end of the process, so a log without this last line tells of a crash.
    // With no log open, the output goes nowhere.
    ~TChip() { Log << (CurrentStatus().Released() ? "released" : "held") << std::endl; }

    chip::TStatus CurrentStatus()
    {
        Status.InBreak = Uart.InBreak();
        return Status;
    }

    // Takes no lock: the transfers and test calls that advance the UART already hold `Mutex`, and
    // locking it twice would deadlock.
    void Receive(TFrame frame)
    {
        if (!Log.is_open()) {
            Frames.push_back(std::move(frame));
            return;
        }
        Log << (frame.Legal() ? "legal" : "illegal");
        for (const int level : frame.Levels())
            Log << ' ' << level;
        Log << std::endl;
    }

    int Control(TTime now, int request, int value, int index, unsigned char* reply)
    {
        switch (request) {
        case SIO_RESET_REQUEST:
            // Flushing the input leaves the bytes that wait to be sent. libftdi's reset on opening
            // drops them too, but isn't counted as a purge.
            if (value != SIO_TCIFLUSH)
                Uart.Purge();
            Status.Purges += value == SIO_TCOFLUSH ? 1 : 0;
            return 0;
        case SIO_SET_BAUDRATE_REQUEST:
            // libftdi itself sets 9600 while opening, so refusing that would fail the opening
            // rather than the later change of rate.
            if (Fault == TFault::RefusesBaudRate && value != kDivisorOf9600)
                return LIBUSB_ERROR_PIPE;
            Uart.DmxBaudRate = value == kDivisorOf250000;
            return 0;
        case SIO_SET_DATA_REQUEST:
            if (Fault == TFault::RefusesFormat)
                return LIBUSB_ERROR_PIPE;
            // The break shares this value, so 0x5008 is the right format as much as 0x1008.
            Uart.DmxFormat = (value & ~kBreakBit) == kFormat8N2;
            Uart.SetBreak(now, (value & kBreakBit) != 0);
            return 0;
        case SIO_SET_MODEM_CTRL_REQUEST:
            Status.Rts = value != SIO_SET_RTS_LOW;
            // Whoever last set RTS counts as the sender; `Write` reports an overlap if the bytes
            // come from another thread.
            Writer = gettid();
            return 0;
        case SIO_SET_FLOW_CTRL_REQUEST:
            Status.FlowControl = index >> 8 != 0;
            return 0;
        case SIO_SET_ERROR_CHAR_REQUEST:
            Status.ErrorCharacter = value >> 8 != 0;
            return 0;
        case SIO_POLL_MODEM_STATUS_REQUEST:
            reply[0] = 0x01;
            reply[1] = Uart.Held() == 0 ? kTransmitterEmpty : 0;
            return Fault == TFault::RefusesStatus ? LIBUSB_ERROR_PIPE : 2;
        default:
            return LIBUSB_ERROR_PIPE;
        }
    }

    /// Moves `now` on to the time at which the last byte is in the buffer.
    int Write(TTime& now, std::span<const std::uint8_t> bytes)
    {
        Status.Overlaps += Writer == gettid() ? 0 : 1;
        Status.WrittenInRealTime = sched_getscheduler(0) == SCHED_FIFO;

        // Bytes are queued whole, so more may be held than the buffer takes; without `min` the
        // unsigned difference would wrap round.
        const std::size_t room = Setup.BufferSize - std::min(Setup.BufferSize, Uart.Held());
        if (Fault == TFault::Jammed && bytes.size() > room) {
            Uart.Queue(now, bytes.first(room));
            return LIBUSB_ERROR_TIMEOUT;
        }
        Uart.Queue(now, bytes);
        // Of 513 bytes sent to an empty buffer of 128, 385 must leave before the call may return.
        now = std::max(now, Uart.TimeWhenDownTo(Setup.BufferSize));
        return 0;
    }

    std::mutex Mutex;
    chip::TSetup Setup;
    chip::TStatus Status;
    TFault Fault = TFault::None;
    int Plugging = 0; ///< Counts the times that it was pulled.
    pid_t Writer = 0;
    std::ofstream Log;
    std::vector<TFrame> Frames;
    // Declared last, so that it is destroyed before the `Log` and `Frames` that its callback uses.
    TUart Uart{[this](TFrame frame) { Receive(std::move(frame)); }};
};

TChip Chip;
libusb_context Context;
std::array<libusb_device, 2> Devices{{{false}, {true}}};

/// A transfer takes effect half a round trip after the call, and returns half a round trip later.
int Transfer(const libusb_device_handle* handle, unsigned timeout,
             const std::function<int(TTime& now)>& action)
{
    std::unique_lock lock(Chip.Mutex);
    ++Chip.Status.Transfers;
    if (handle->Plugging != Chip.Plugging)
        return LIBUSB_ERROR_NO_DEVICE;

    const auto oneWay = Chip.Setup.RoundTrip / 2;
    TTime now = Now() + oneWay;
    Chip.Uart.Advance(now);
    // A stalled chip never sees the request. A jammed one does, and may time out from within
    // `action`.
    const int result = Chip.Fault == TFault::Stalled ? LIBUSB_ERROR_TIMEOUT : action(now);
    if (result == LIBUSB_ERROR_TIMEOUT) {
        Chip.Status.TimedOut += timeout * 1ms;
        now += timeout * 1ms;
    }
    // Sleeping with the lock held would keep the tests from looking at the chip, and a second
    // thread's transfer from overlapping this one.
    lock.unlock();
    std::this_thread::sleep_until(now + oneWay);
    return result;
}

} // namespace

void chip::Reset(const TSetup& setup)
{
    const std::scoped_lock lock(Chip.Mutex);
    // `Plugging` isn't reset, or a handle from before a pull might come back to life.
    Chip.Setup = setup;
    Chip.Status = {};
    Chip.Fault = TFault::None;
    Chip.Frames.clear();
    Chip.Uart.LosePower();
    Chip.Uart.SetJammed(Now(), false);
}

void chip::SetFault(TFault fault)
{
    const std::scoped_lock lock(Chip.Mutex);
    // What was sent before the fault is played out under the old conditions first.
    Chip.Uart.Advance(Now());
    Chip.Uart.SetJammed(Now(), fault == TFault::Jammed);
    Chip.Fault = fault;
    if (fault == TFault::Unplugged) {
        ++Chip.Plugging;
        Chip.Uart.LosePower();
        // The dead handle's release returns before it can give the interface back, so without this
        // the next claim would find it busy.
        Chip.Status.WithKernelDriver = true;
    }
}

chip::TStatus chip::Status()
{
    const std::scoped_lock lock(Chip.Mutex);
    return Chip.CurrentStatus();
}

std::vector<TFrame> chip::TakeFrames()
{
    const std::scoped_lock lock(Chip.Mutex);
    Chip.Uart.Advance(Now());
    return std::exchange(Chip.Frames, {});
}

// From here on: as much of libusb as libftdi calls on our behalf.

int libusb_init(libusb_context** ctx)
{
    *ctx = &Context;
    return 0;
}

void libusb_exit(libusb_context* /*ctx*/) {}

// The list has one entry more than there are devices, left null, as libftdi reads up to a null.
// The chip comes before its twin, which is first only while the chip is unplugged.
ssize_t libusb_get_device_list(libusb_context* /*ctx*/, libusb_device*** list)
{
    const std::scoped_lock lock(Chip.Mutex);
    *list = new libusb_device* [Devices.size() + 1] {};
    ssize_t count = 0;
    for (libusb_device& device : Devices) {
        if (device.Twin ? Chip.Setup.HasTwin : Chip.Fault != TFault::Unplugged)
            (*list)[count++] = &device;
    }
    return count;
}

void libusb_free_device_list(libusb_device** list, int /*unref_devices*/)
{
    delete[] list;
}

libusb_device* libusb_ref_device(libusb_device* dev)
{
    return dev;
}

void libusb_unref_device(libusb_device* /*dev*/) {}

int libusb_get_device_descriptor(libusb_device* /*dev*/, libusb_device_descriptor* desc)
{
    *desc = {};
    desc->idVendor = 0x0403;
    desc->idProduct = 0x6001;
    // libftdi tells the chip's type by this, and with it how to encode the divisors compared
    // above.
    desc->bcdDevice = 0x0600;
    desc->iProduct = 2;
    desc->bNumConfigurations = 1;
    return 0;
}

int libusb_get_config_descriptor(libusb_device* /*dev*/, uint8_t /*config_index*/,
                                 libusb_config_descriptor** config)
{
    *config = new libusb_config_descriptor{};
    (*config)->bConfigurationValue = 1;
    return 0;
}

void libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    delete config;
}

int libusb_get_configuration(libusb_device_handle* /*dev*/, int* config)
{
    *config = 1;
    // Equal to the descriptor's `bConfigurationValue`, so libftdi has no need to set a
    // configuration.
    return 0;
}

int libusb_open(libusb_device* dev, libusb_device_handle** dev_handle)
{
    const std::scoped_lock lock(Chip.Mutex);
    if (dev->Twin)
        Chip.Status.TwinOpened = true;
    else if (Chip.Fault == TFault::Denied)
        return LIBUSB_ERROR_ACCESS;
    ++Chip.Status.OpenHandles;
    *dev_handle = new libusb_device_handle{Chip.Plugging};
    return 0;
}

void libusb_close(libusb_device_handle* dev_handle)
{
    const std::scoped_lock lock(Chip.Mutex);
    --Chip.Status.OpenHandles;
    delete dev_handle;
}

int libusb_get_string_descriptor_ascii(libusb_device_handle* /*dev_handle*/, uint8_t /*desc_index*/,
                                       unsigned char* data, int length)
{
    const std::scoped_lock lock(Chip.Mutex);
    // `length` counts the terminator, so 128 leaves room for 127 characters; the result doesn't
    // count it.
    const std::string text = Chip.Setup.Description.substr(0, length - 1);
    std::copy_n(text.c_str(), text.size() + 1, data);
    return static_cast<int>(text.size());
}

int libusb_set_auto_detach_kernel_driver(libusb_device_handle* dev_handle, int enable)
{
    dev_handle->AutoDetach = enable != 0;
    return 0;
}

int libusb_detach_kernel_driver(libusb_device_handle* /*dev_handle*/, int /*interface_number*/)
{
    return 0;
}

int libusb_claim_interface(libusb_device_handle* /*dev_handle*/, int /*interface_number*/)
{
    const std::scoped_lock lock(Chip.Mutex);
    // Claiming clears the flag, so a second claim before the release is refused as busy too.
    if (Chip.Fault == TFault::InUse || !Chip.Status.WithKernelDriver)
        return LIBUSB_ERROR_BUSY;
    Chip.Status.WithKernelDriver = false;
    return 0;
}

int libusb_release_interface(libusb_device_handle* dev_handle, int /*interface_number*/)
{
    const std::scoped_lock lock(Chip.Mutex);
    if (dev_handle->Plugging != Chip.Plugging)
        return LIBUSB_ERROR_NO_DEVICE;
    Chip.Uart.Advance(Now());
    Chip.Uart.Cut();
    // The kernel's driver returns only if the handle had asked for that.
    Chip.Status.WithKernelDriver = dev_handle->AutoDetach;
    return 0;
}

int libusb_control_transfer(libusb_device_handle* dev_handle, uint8_t /*request_type*/,
                            uint8_t bRequest, uint16_t wValue, uint16_t wIndex, unsigned char* data,
                            uint16_t /*wLength*/, unsigned int timeout)
{
    return Transfer(dev_handle, timeout,
                    [&](TTime now) { return Chip.Control(now, bRequest, wValue, wIndex, data); });
}

int libusb_bulk_transfer(libusb_device_handle* dev_handle, unsigned char /*endpoint*/,
                         unsigned char* data, int length, int* actual_length, unsigned int timeout)
{
    // Before the lock and the clock's reading, like a thread held up on its way to the chip: the
    // line runs on meanwhile.
    std::this_thread::sleep_for(Chip.Setup.WriteHoldUp);
    const std::span bytes(data, length);
    const int result =
        Transfer(dev_handle, timeout, [&](TTime& now) { return Chip.Write(now, bytes); });
    *actual_length = result == 0 ? length : 0;
    return result;
}
