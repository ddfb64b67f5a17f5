#include "platform/hint.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// From the pointer's tip, clear of its arrow.
constexpr QPoint kOffset(2, 20);

} // namespace

THint::THint(QWidget* window) : QLabel(window)
{
    setObjectName("Hint");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    hide();
    QCoreApplication::instance()->installEventFilter(this);
}

void THint::Activate()
{
    // Wayland can't say what lies at a screen point, so go by the widget that the pointer entered.
    // During a drag that stays the dragged one, however far the hand strays.
    for (const QWidget* widget : parentWidget()->findChildren<QWidget*>()) {
        if (widget->underMouse() && !widget->toolTip().isEmpty()) {
            setText(widget->toolTip());
            adjustSize();
            MoveToPointer();
            raise();
            show();
            return;
        }
    }
    hide();
}

bool THint::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) { // The pointer has come to rest.
        Activate();
        event->setAccepted(isVisible()); // For a while after, Qt asks without the usual delay.
        return true;
    }
    if (event->type() == QEvent::MouseMove && target->isWindowType() && isVisible())
        MoveToPointer();
    if (event->type() == QEvent::Leave)
        hide();
    return false;
}

void THint::MoveToPointer()
{
    const QPoint pointer = parentWidget()->mapFromGlobal(QCursor::pos());
    const QSize room = parentWidget()->size() - size();
    QPoint place = pointer + kOffset;
    if (place.y() > room.height())
        place.setY(pointer.y() - height()); // Merely pushed up, it would lie under the arrow.
    move(std::clamp(place.x(), 0, room.width()), std::clamp(place.y(), 0, room.height()));
}
