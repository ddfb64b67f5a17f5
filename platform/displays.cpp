#include "platform/displays.h"

#include "platform/event_filter.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr TColor kBlack{0, 0, 0};

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(color.Red, color.Green, color.Blue));
    widget.setPalette(palette);
}

} // namespace

TLabel::TLabel(TControl* parent, const std::string& caption)
    : TControl(new QLabel(&parent->Widget()))
{
    As<QLabel>().setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

TLabel::TLabel(TControl* parent, const std::string& caption, const TFont& font)
    : TLabel(parent, caption)
{
    SetFont(font);
}

void TLabel::SetCaption(const std::string& caption)
{
    As<QLabel>().setText(QString::fromStdString(caption));
}

void TLabel::SetColor(TColor color)
{
    SetPaletteColor(Widget(), QPalette::WindowText, color);
}

void TLabel::Centre()
{
    As<QLabel>().setAlignment(Qt::AlignCenter);
}

TEdit::TEdit(TControl* parent) : TControl(new QLineEdit(&parent->Widget()))
{
    As<QLineEdit>().setReadOnly(true);
    Widget().setContextMenuPolicy(Qt::NoContextMenu); // An open menu would take all the keys.
}

void TEdit::SetText(const std::string& text)
{
    As<QLineEdit>().setText(QString::fromStdString(text));
}

TShape::TShape(TControl* parent) : TControl(new QFrame(&parent->Widget()))
{
    As<QFrame>().setFrameStyle(QFrame::Box);
    Widget().setAutoFillBackground(true);
    SetPaletteColor(Widget(), QPalette::WindowText, kBlack);
    SetColor(kBlack);
}

void TShape::SetColor(TColor color)
{
    SetPaletteColor(Widget(), QPalette::Window, color);
}

TStatusBar::TStatusBar(TControl* parent, const std::vector<TStatusPanel>& panels)
    : TControl(new QWidget(&parent->Widget()))
{
    int left = 0;
    for (const TStatusPanel& panel : panels) {
        auto* label = new QLabel(QString::fromStdString(panel.Text), &Widget());
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        const bool last = &panel == &panels.back();
        FilterEvents<QResizeEvent>(Widget(), QEvent::Resize, [=](const QResizeEvent& event) {
            const int width = last ? event.size().width() - left : panel.Width;
            label->setGeometry(left, 0, width, event.size().height());
            return false;
        });
        left += panel.Width;
    }

    FilterEvents<QMouseEvent>(Widget(), QEvent::MouseButtonDblClick, [this](const auto& event) {
        if (event.button() == Qt::LeftButton)
            Raise(OnDblClick);
        return true;
    });
}
