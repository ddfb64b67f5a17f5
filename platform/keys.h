#pragma once

#include <cstdint>
#include <functional>

class QKeyEvent;
class TControl;

/// Names a key, whatever is held with it. A letter or a digit of the main keyboard is its
/// upper-case ASCII code.
using TKey = std::uint16_t;

constexpr TKey VK_BACK = 0x08;
constexpr TKey VK_PRIOR = 0x21;
constexpr TKey VK_NEXT = 0x22;
constexpr TKey VK_END = 0x23;
constexpr TKey VK_HOME = 0x24;
constexpr TKey VK_UP = 0x26;
constexpr TKey VK_DOWN = 0x28;
constexpr TKey VK_NUMPAD2 = 0x62;
constexpr TKey VK_NUMPAD8 = 0x68;
constexpr TKey VK_OEM_COMMA = 0xBC;

struct TShiftState {
    bool Shift = false;
};

using TKeyEvent = std::function<void(TControl* Sender, TKey& Key, TShiftState Shift)>;

/// Whether the key is on the keypad and that is set to numbers, even if Shift makes Qt report a
/// cursor key.
bool IsKeypadNumber(const QKeyEvent& event);

/// 0 for a key that has no code here.
TKey VirtualKey(const QKeyEvent& event);
