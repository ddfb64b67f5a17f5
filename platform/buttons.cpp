#include "platform/buttons.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The style only shades a button that is down, which nobody sees at a glance.
constexpr auto kLitWhileDown = R"(
    QToolButton:checked { color: white; background: #d00000;
                          border: 1px solid #600000; border-radius: 3px; }
)";

} // namespace

TButtonControl::TButtonControl(QAbstractButton* button, const std::string& caption)
    : TControl(button)
{
    SetCaption(caption);
    QObject::connect(button, &QAbstractButton::clicked, [this] { Click(); });
}

void TButtonControl::SetCaption(const std::string& caption)
{
    As<QAbstractButton>().setText(QString::fromStdString(caption));
}

TButton::TButton(TControl* parent, const std::string& caption)
    : TButtonControl(new QPushButton(&parent->Widget()), caption)
{
}

void TButton::SetEnabled(bool enabled)
{
    // Qt would pass the focus on, and the next Space would press a button that nobody chose.
    if (!enabled)
        Widget().clearFocus();
    Widget().setEnabled(enabled);
}

TSpeedButton::TSpeedButton(TControl* parent, const std::string& caption, TSpeedButtonKind kind)
    : TButtonControl(new QToolButton(&parent->Widget()), caption)
{
    auto& button = As<QToolButton>();
    button.setFocusPolicy(Qt::NoFocus);
    button.setAutoRaise(kind == TSpeedButtonKind::Flat);
    if (kind == TSpeedButtonKind::Latching) {
        button.setCheckable(true);
        button.setStyleSheet(kLitWhileDown);
        button.setFont(parent->Widget().font()); // The style sheet has cut it off from that.
    }
}

bool TSpeedButton::Down() const
{
    return As<QToolButton>().isChecked();
}

void TSpeedButton::SetDown(bool down)
{
    As<QToolButton>().setChecked(down);
}

TRadioButton::TRadioButton(TControl* parent, const std::string& caption)
    : TButtonControl(new QRadioButton(&parent->Widget()), caption)
{
}

bool TRadioButton::Checked() const
{
    return As<QRadioButton>().isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    As<QRadioButton>().setChecked(checked);
}
