#include "desk/MainForm.h"

#include "output/t_dmx_sender.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/serial_device.h"

using namespace std::chrono_literals;

namespace {

void ShowError(const std::string& text)
{
    Application->MessageBox(text, "Error");
}

bool SetDmxLineState(TSerialDevice& device)
{
    std::optional<TLineState> line = device.LineState();
    if (!line)
        return false;
    line->BaudRate = 250'000;
    line->ByteSize = 8;
    line->StopBits = 2;
    return device.SetLineState(*line);
}

} // namespace

void TMain::BConnectClick(TControl* /*Sender*/)
{
    if (FConnected)
        Disconnect();
    else
        Connect();
}

void TMain::Connect()
{
    if (const auto description = TSerialDevice::FirstDescription())
        FDevice = TSerialDevice::Open(*description);
    if (!FDevice) {
        ShowError("No device");
        return;
    }
    if (!SetDmxLineState(*FDevice)) {
        FDevice.reset(); // Left open, it would be in use at the next attempt.
        ShowError("Set baud rate error");
        return;
    }
    FDevice->Purge();
    Sleep(1s);

    FConnected = true;
    BConnect->SetCaption("Disconnect");
    BSend->SetEnabled(true);
}

void TMain::Disconnect()
{
    BConnect->SetCaption("Connect");
    FConnected = false;
    StopOutput();
    FSender.reset(); // Waits for the last frame.
    FDevice.reset();
    BSend->SetEnabled(false);
}

void TMain::BSendClick(TControl* /*Sender*/)
{
    if (!FConnected)
        ShowError("Not Connected");
    else if (FSending)
        StopOutput();
    else
        StartOutput();
}

void TMain::StartOutput()
{
    FSender.reset(); // A stopped sender may still be in its last frame; this waits for it.

    auto sender = std::make_unique<TDmxSender>(*FDevice);
    sender->SetPriority(TThreadPriority::TimeCritical);
    sender->SetFrameRate(TBFrameRate->Position());
    CopyLevelsTo(*sender); // Or the first frames would black out the stage.
    sender->Resume();

    // Only now: `Resume` may throw, and then we are not sending.
    FSender = std::move(sender);
    FSending = true;
    BSend->SetCaption("Stop");
}

void TMain::StopOutput()
{
    if (FSender)
        FSender->Terminate();
    FSending = false;
    BSend->SetCaption("Send");
}

void TMain::TBFrameRateChange(TControl* /*Sender*/)
{
    TBFrameRate->SetHint(std::to_string(TBFrameRate->Position()));
    Application->ActivateHint();
    if (FSending)
        FSender->SetFrameRate(TBFrameRate->Position());
}

void TMain::UpdateDmxBuffer()
{
    if (FSending)
        CopyLevelsTo(*FSender);
}

void TMain::CopyLevelsTo(TDmxSender& sender) const
{
    for (std::size_t channel = 0; channel < FIndicators.size(); ++channel)
        sender.SetSlot(channel, static_cast<std::uint8_t>(FIndicators[channel]->Tag));
}
