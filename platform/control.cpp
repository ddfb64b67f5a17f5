#include "platform/control.h"

#include "platform/application.h"
#include "platform/event_filter.h"

#include <QResizeEvent>
#include <QWidget>

namespace {

// Liberation Sans is as narrow as the faces that forms ask for. Where it is missing too, the
// system's own face stands in and is condensed to the same width.
QFont FindFont(const TFont& wanted)
{
    constexpr double digitWidthPerHeight = 0.556;

    QFont font(QStringList{wanted.Name, "Liberation Sans"});
    font.setPixelSize(wanted.PixelHeight);
    font.setBold(wanted.Bold);
    if (!font.families().contains(QFontInfo(font).family())) {
        const double digitWidth = QFontMetricsF(font).horizontalAdvance('0');
        font.setStretch(qRound(100 * digitWidthPerHeight * wanted.PixelHeight / digitWidth));
    }
    return font;
}

} // namespace

void TControl::SetAlign(TAlign align)
{
    QWidget& parent = *FWidget->parentWidget();
    const int margin = parent.width() - FWidget->x() - FWidget->width();
    FilterEvents<QResizeEvent>(parent, QEvent::Resize, [=, this](const QResizeEvent& event) {
        const int right = event.size().width() - margin;
        if (align == TAlign::Right)
            FWidget->move(right - FWidget->width(), FWidget->y());
        else
            FWidget->resize(right - FWidget->x(), FWidget->height());
        return false;
    });
}

void TControl::SetFont(const TFont& font)
{
    FWidget->setFont(FindFont(font));
}

void TControl::SetHint(const std::string& hint)
{
    FWidget->setToolTip(QString::fromStdString(hint));
}

void TControl::Raise(const TNotifyEvent& handler)
{
    if (handler)
        Application->Try([&] { handler(this); });
}
