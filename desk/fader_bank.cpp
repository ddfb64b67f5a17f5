/*
 * Builds the sixteen channel columns: a fader for each scene, a numbered button between them and
 * an indicator below. The pointers go into per-channel arrays, and each fader and button carries
 * its channel in `Tag`, from which the shared handlers learn what to act on.
 */
#include "desk/MainForm.h"

namespace {

constexpr int kSceneATop = 20;
constexpr int kSceneBTop = 200;
constexpr int kFaderWidth = 28;
constexpr int kFaderHeight = 150;
constexpr int kSquareSize = 25;

// Position 255 is the bottom of the travel, so every channel starts at level 0.
constexpr TScale kChannelScale{.Min = 0, .Max = 255, .Position = 255, .Frequency = 64};
constexpr TFont kNumberFont{"Arial Black", 16, true};

// Channel 15 starts at 620 and its fader ends at 648, inside the 665 of `PanelFaders`.
constexpr int ColumnLeft(int channel)
{
    return 20 + 40 * channel;
}

} // namespace

void TMain::BuildFaderBank()
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        AddChannelFader(FFadersA, "FaderA", channel, kSceneATop);
        AddChannelButton(channel);
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        AddChannelFader(FFadersB, "FaderB", channel, kSceneBTop);
        AddIndicator(channel);
    }
}

void TMain::AddChannelFader(TPerChannel<TTrackBar>& scene, const char* prefix, int channel, int top)
{
    TTrackBar*& fader = scene[channel];
    Add(fader, prefix + std::to_string(channel), PanelFaders,
        {ColumnLeft(channel), top, kFaderWidth, kFaderHeight}, TOrientation::Vertical,
        kChannelScale);
    // Set before the handler, because `FaderChange` takes the channel from here.
    fader->Tag = channel;
    fader->OnChange = Handler(&TMain::FaderChange);
    fader->SetHint("0");
}

void TMain::AddChannelButton(int channel)
{
    // A reference into the array, so `Add` stores the new button there. It spans 172 to 197, just
    // above scene B at 200.
    TSpeedButton*& button = FChannelButtons[channel];
    Add(button, "ChannelButton" + std::to_string(channel), PanelFaders,
        {ColumnLeft(channel), kSceneATop + kFaderHeight + 2, kSquareSize, kSquareSize},
        std::to_string(channel + 1), TSpeedButtonKind::Flat);
    button->SetFont(kNumberFont);
    button->Tag = channel;
    button->OnClick = Handler(&TMain::ChannelButtonClick);
}

void TMain::AddIndicator(int channel)
{
    Add(FIndicators[channel], "Indicator" + std::to_string(channel), PanelFaders,
        {ColumnLeft(channel), kSceneBTop + kFaderHeight + 4, kSquareSize, kSquareSize});
}
