#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class TControl;

using TNotifyEvent = std::function<void(TControl* Sender)>;

/// In pixels, within the parent. Without a size, the control takes that of its caption.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

struct TFont {
    const char* Name = "";
    int PixelHeight = 0;
    bool Bold = false;
};

/// What a control does when its parent's width changes.
enum class TAlign { Right, Stretch };

/// Our handle on a widget. The form owns the handle, the parent widget the widget.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    void SetAlign(TAlign align);
    void SetFont(const TFont& font);
    void SetHint(const std::string& hint);

    /// For the platform layer alone.
    QWidget& Widget() const { return *FWidget; }

    /// For the program's own use.
    int Tag = 0;

protected:
    explicit TControl(QWidget* widget) : FWidget(widget) {}

    template <class WidgetType>
    WidgetType& As() const
    {
        return static_cast<WidgetType&>(*FWidget);
    }

    /// Runs the handler, if there is one. No exception gets past this into Qt's event loop.
    void Raise(const TNotifyEvent& handler);

private:
    QWidget* FWidget;
};
