/*
 * Lets the desk be played from the keyboard. `FormKeyDown` offers a key first to the fixed
 * commands, which press buttons or move the time and master faders, and then to the channel keys,
 * which move one fader of a scene. Fader changes made here run through the same handlers as those
 * made with the mouse.
 */
#include "desk/MainForm.h"

#include "desk/fader.h"

#include <string_view>

namespace {

// In the order of the channels. The last of the lower keys is the comma.
constexpr std::string_view kRaiseKeys = "12345678ASDFGHJK";
// A key's place in its string is its channel, counted from 0: A raises channel 8 and Z lowers it.
// Both strings need `kChannelCount` characters, and no key may be in both.
constexpr std::string_view kLowerKeys = "QWERTYUIZXCVBNM\xBC";

constexpr int kStep = 10;
constexpr int kShiftStep = 255;

// Positions run against values: from position 255, raising by 10 gives 245, which is level 10.
void RaiseBy(TTrackBar& fader, int amount)
{
    fader.SetPosition(fader.Position() - amount);
}

} // namespace

// The desk's keys go no further: a focused master would answer Home by dropping to zero.
void TMain::FormKeyDown(TControl* /*Sender*/, TKey& Key, TShiftState Shift)
{
    if (HandleFixedKey(Key) || HandleChannelKey(Key, Shift))
        Key = 0;
}

bool TMain::HandleFixedKey(TKey key)
{
    // clang-format off
    switch (key) {
    case VK_HOME:    BAutoA->Click();               return true;
    case VK_END:     BAutoB->Click();               return true;
    case VK_PRIOR:   BHardA->Click();               return true;
    case VK_NEXT:    BHardB->Click();               return true;
    case VK_NUMPAD8: RaiseBy(*TimeFader, 1);        return true;
    case VK_NUMPAD2: RaiseBy(*TimeFader, -1);       return true;
    case VK_UP:      RaiseBy(*MasterFader, kStep);  return true;
    case VK_DOWN:    RaiseBy(*MasterFader, -kStep); return true;
    // The handler is called explicitly to recompute the levels with the new state.
    case VK_BACK:    BBlack->SetDown(!BBlack->Down());
                     BBlackClick(BBlack);           return true;
    default:                                        return false;
    }
    // clang-format on
}

bool TMain::HandleChannelKey(TKey key, TShiftState shift)
{
    // The same narrowing as in the strings, so the comma matches even where `char` is signed.
    const auto code = static_cast<char>(key);
    const bool raises = kRaiseKeys.find(code) != std::string_view::npos;
    const std::size_t channel = (raises ? kRaiseKeys : kLowerKeys).find(code);
    if (channel == std::string_view::npos)
        return false;

    const int step = (shift.Shift ? kShiftStep : kStep) * (raises ? 1 : -1);
    const bool active = RBFCActive->Checked();
    // With "Inactive Faders" chosen, the keys prepare the scene that is not on stage. Between the
    // two ends neither test holds: no fader moves, yet the key counts as handled.
    if (SceneAIsLive(*CrossFader))
        RaiseBy(*(active ? FFadersA : FFadersB)[channel], step);
    if (SceneBIsLive(*CrossFader))
        RaiseBy(*(active ? FFadersB : FFadersA)[channel], step);
    return true;
}
