#include "platform/form.h"

#include "platform/application.h"
#include "platform/event_filter.h"
#include "platform/hint.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TForm::TForm() : TControl(new QWidget), FWindow(&Widget()), FHint(new THint(&Widget())) {}

TForm::~TForm() = default;

void TForm::Show()
{
    const QRect screen = FWindow->screen()->availableGeometry();
    FWindow->move(screen.center() - FWindow->rect().center());
    FWindow->show();

    // The native window gets each key exactly once, before any widget, and none that belongs to a
    // message box.
    FilterEvents<QKeyEvent>(*FWindow->windowHandle(), QEvent::KeyPress, [this](const auto& event) {
        TKey key = VirtualKey(event);
        if (key == 0 || !OnKeyDown)
            return IsKeypadNumber(event); // To a focused fader, Shift and 7 would read as Home.
        const TShiftState shift{.Shift = event.modifiers().testFlag(Qt::ShiftModifier)};
        Application->Try([&] { OnKeyDown(this, key, shift); });
        return key == 0;
    });
}

void TForm::SetCaption(const std::string& caption)
{
    FWindow->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height, int leastWidth)
{
    FWindow->setMinimumSize(leastWidth, height);
    FWindow->setMaximumSize(width, height);
    FWindow->resize(width, height);
}

void TForm::Adopt(std::unique_ptr<TControl> control, const std::string& name, const TBounds& bounds)
{
    QWidget& widget = control->Widget();
    widget.setObjectName(QString::fromStdString(name));
    widget.move(bounds.Left, bounds.Top);
    widget.resize(bounds.Width > 0 ? QSize(bounds.Width, bounds.Height) : widget.sizeHint());
    FControls.push_back(std::move(control));
}
