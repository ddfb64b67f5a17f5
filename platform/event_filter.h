#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

/// Has `handler` see each event of one type ahead of `target`. It returns true to keep the event.
template <class Event>
void FilterEvents(QObject& target, QEvent::Type type, std::function<bool(const Event&)> handler)
{
    struct TFilter final : QObject {
        bool eventFilter(QObject* /*target*/, QEvent* event) override
        {
            return event->type() == Type && Handler(*static_cast<Event*>(event));
        }
        QEvent::Type Type = QEvent::None;
        std::function<bool(const Event&)> Handler;
    };

    auto* filter = new TFilter;
    filter->Type = type;
    filter->Handler = std::move(handler);
    filter->setParent(&target);
    target.installEventFilter(filter);
}
