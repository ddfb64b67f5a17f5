#include "platform/keys.h"

#include <QKeyEvent>

#include <array>
#include <string_view>

// A key's place is its XKB key code, which Qt passes on as the scan code on X11 and Wayland alike.

namespace {

constexpr quint32 kNumLockMask = 0x10;
constexpr quint32 kFirstKeypadSymbol = 0xFF80;
constexpr quint32 kLastKeypadSymbol = 0xFFBD;

constexpr quint32 kPlaceOfM = 58;
constexpr quint32 kPlaceOfComma = 59;
constexpr quint32 kPlaceOfKeypad8 = 80;
constexpr quint32 kPlaceOfKeypad2 = 88;
constexpr quint32 kPlaceBesideLeftShift = 94;

/// A run of keys in one row of the US keyboard.
struct TRow {
    quint32 FirstPlace;
    std::string_view Keys;

    TKey KeyAt(quint32 place) const
    {
        const bool inRow = place >= FirstPlace && place - FirstPlace < Keys.size();
        return inRow ? static_cast<unsigned char>(Keys[place - FirstPlace]) : 0;
    }
};

constexpr TRow kDigitRow{10, "1234567890"};
constexpr std::array kLetterRows{TRow{24, "QWERTYUIOP"}, TRow{38, "ASDFGHJKL"},
                                 TRow{52, "ZXCVBNM\xBC"}};

bool IsDigit(int symbol)
{
    return symbol >= Qt::Key_0 && symbol <= Qt::Key_9;
}

// On Wayland, Qt 6.4 leaves the keypad's modifier out, and only the key symbol tells.
bool IsOnKeypad(const QKeyEvent& event)
{
    const quint32 symbol = event.nativeVirtualKey();
    return event.modifiers().testFlag(Qt::KeypadModifier) ||
           (symbol >= kFirstKeypadSymbol && symbol <= kLastKeypadSymbol);
}

TKey KeypadKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_8 || event.nativeScanCode() == kPlaceOfKeypad8)
        return VK_NUMPAD8;
    if (event.key() == Qt::Key_2 || event.nativeScanCode() == kPlaceOfKeypad2)
        return VK_NUMPAD2;
    return 0;
}

TKey NamedKey(int symbol)
{
    // clang-format off
    switch (symbol) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_PageUp:    return VK_PRIOR;
    case Qt::Key_PageDown:  return VK_NEXT;
    case Qt::Key_End:       return VK_END;
    case Qt::Key_Home:      return VK_HOME;
    case Qt::Key_Up:        return VK_UP;
    case Qt::Key_Down:      return VK_DOWN;
    default:                return 0;
    }
    // clang-format on
}

// Qt doesn't tell a key's unshifted symbol, so with Shift the comma is known by what layouts put
// above it, and where.
bool IsComma(const QKeyEvent& event)
{
    const quint32 place = event.nativeScanCode();
    if (!event.modifiers().testFlag(Qt::ShiftModifier))
        return event.key() == Qt::Key_Comma;
    switch (event.key()) {
    case Qt::Key_Less: // English
        return place != kPlaceBesideLeftShift;
    case Qt::Key_Semicolon: // German and most of Europe
        return place == kPlaceOfComma;
    case Qt::Key_Question: // French, Czech
        return place == kPlaceOfM || place == kPlaceOfComma;
    default:
        return false;
    }
}

TKey CharacterKey(const QKeyEvent& event)
{
    const int symbol = event.key();
    if (const TKey digit = kDigitRow.KeyAt(event.nativeScanCode()))
        return digit;
    if (IsDigit(symbol) || (symbol >= Qt::Key_A && symbol <= Qt::Key_Z))
        return static_cast<TKey>(symbol);
    if (IsComma(event))
        return VK_OEM_COMMA;
    if (QChar::script(static_cast<char32_t>(symbol)) > QChar::Script_Latin) {
        for (const TRow& row : kLetterRows) {
            if (const TKey letter = row.KeyAt(event.nativeScanCode()))
                return letter;
        }
    }
    return 0;
}

} // namespace

bool IsKeypadNumber(const QKeyEvent& event)
{
    return IsOnKeypad(event) &&
           ((event.nativeModifiers() & kNumLockMask) != 0 || event.key() < Qt::Key_Escape);
}

TKey VirtualKey(const QKeyEvent& event)
{
    if (IsKeypadNumber(event))
        return KeypadKey(event);
    if (const TKey named = NamedKey(event.key()))
        return named;
    return CharacterKey(event);
}
