#pragma once

#include "platform/buttons.h"
#include "platform/containers.h"
#include "platform/displays.h"
#include "platform/form.h"
#include "platform/track_bar.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TDmxSender;
class TSerialDevice;
class TTimerThread;

/// The desk: the program's one window, and the owner of its threads and of the device.
/// All its methods run on the UI thread.
class TMain final : public TForm {
public:
    static constexpr int kChannelCount = 16;

    TMain();
    ~TMain() override;

    TPageControl* PageControl1{};
    TTabSheet *TabSettings{}, *TabFaders1{};
    TStatusBar* StatusBar1{};
    TPanel *Panel1{}, *Panel2{}, *Panel3{}, *Panel4{}, *Panel5{}, *Panel6{}, *Panel7{};
    TPanel* PanelFaders{};
    TLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{};
    TLabel *Label6{}, *Label7{}, *Label8{}, *Label9{}, *LAppName{};
    TTrackBar *CrossFader{}, *TimeFader{}, *MasterFader{}, *TBFrameRate{};
    TButton *BAutoA{}, *BAutoB{}, *BHardA{}, *BHardB{}, *BCopyA{}, *BCopyB{};
    TButton *BConnect{}, *BSend{};
    TSpeedButton* BBlack{};
    TEdit *ETime{}, *EMaster{};
    TRadioButton *RBFCActive{}, *RBFCInactive{};

private:
    template <class Control>
    using TPerChannel = std::array<Control*, kChannelCount>;

    template <class Method>
    auto Handler(Method method)
    {
        return std::bind_front(method, this);
    }

    // form_description.cpp
    void PlaceControls();
    void SetUpControls();
    void BindHandlers();

    // fader_bank.cpp
    void BuildFaderBank();
    void AddChannelFader(TPerChannel<TTrackBar>& scene, const char* prefix, int channel, int top);
    void AddChannelButton(int channel);
    void AddIndicator(int channel);

    // mixing.cpp
    void FaderChange(TControl* Sender);
    void FadersChange(TControl* Sender);
    void BBlackClick(TControl* Sender);
    void EnableCrossFaderButtons() const;
    void RecomputeChannel(int channel);

    // scene_copy.cpp
    void ChannelButtonClick(TControl* Sender);
    void BCopyClick(TControl* Sender);

    // cut_and_fade.cpp
    void AutoFade(TControl* Sender);
    void BHardClick(TControl* Sender);
    void StopFade();
    void ReleaseEndedFades();

    // keyboard.cpp
    void FormKeyDown(TControl* Sender, TKey& Key, TShiftState Shift);
    bool HandleFixedKey(TKey key);
    bool HandleChannelKey(TKey key, TShiftState shift);

    // status_bar.cpp
    static std::vector<TStatusPanel> StatusPanels();
    static void StatusBar1DblClick(TControl* Sender);

    // output/output_methods.cpp
    void BConnectClick(TControl* Sender);
    void BSendClick(TControl* Sender);
    void TBFrameRateChange(TControl* Sender);
    void UpdateDmxBuffer();
    void Connect();
    void Disconnect();
    void StartOutput();
    void StopOutput();
    void CopyLevelsTo(TDmxSender& sender) const;

    TPerChannel<TTrackBar> FFadersA{};
    TPerChannel<TTrackBar> FFadersB{};
    TPerChannel<TShape> FIndicators{}; ///< The `Tag` of each holds the channel's level.
    TPerChannel<TSpeedButton> FChannelButtons{};

    bool FSending = false;
    bool FConnected = false;

    // Closing releases these from the last to the first: the fades, the sender, then the device.
    std::unique_ptr<TSerialDevice> FDevice;
    std::unique_ptr<TDmxSender> FSender;
    std::vector<std::unique_ptr<TTimerThread>> FStoppedFades; ///< Told to end, and about to.
    std::unique_ptr<TTimerThread> FAutoFade; ///< The only fade that may still move the crossfader.
};

/// The one window, once the application has built it.
inline TMain* Main = nullptr;
