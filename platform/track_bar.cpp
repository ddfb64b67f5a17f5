#include "platform/track_bar.h"

#include <QMouseEvent>
#include <QSlider>

namespace {

class TSlider final : public QSlider {
public:
    using QSlider::QSlider;

private:
    // With the middle button the thumb would leap to the pointer, and a wheel is easily pressed.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            QSlider::mousePressEvent(event);
    }
};

} // namespace

TTrackBar::TTrackBar(TControl* parent, TOrientation orientation, const TScale& scale)
    : TControl(new TSlider(&parent->Widget())), FMin(scale.Min), FMax(scale.Max),
      FPosition(scale.Position)
{
    auto* slider = &As<QSlider>();
    slider->setOrientation(orientation == TOrientation::Vertical ? Qt::Vertical : Qt::Horizontal);
    slider->setRange(scale.Min, scale.Max);
    slider->setValue(Mirrored(scale.Position));
    slider->setPageStep(2);
    slider->setTickInterval(scale.Frequency);
    slider->setTickPosition(QSlider::TicksBelow);

    QObject::connect(slider, &QSlider::valueChanged, [this](int value) {
        FPosition = Mirrored(value);
        Raise(OnChange);
    });
    QObject::connect(slider, &QSlider::sliderPressed, [this] { Raise(OnChange); });
    QObject::connect(slider, &QSlider::actionTriggered, [this, slider] {
        if (slider->sliderPosition() == slider->value())
            Raise(OnChange);
    });
}

void TTrackBar::SetPosition(int position)
{
    As<QSlider>().setValue(Mirrored(position));
}

// Turns a position into Qt's value, and back. A vertical slider counts from the bottom; inverting
// the widget instead would colour the groove above the thumb, so that zero looked like full.
int TTrackBar::Mirrored(int value) const
{
    return As<QSlider>().orientation() == Qt::Vertical ? FMin + FMax - value : value;
}
