/*
 * Opens the real main window on a freshly reset chip and turns test steps into actions on widgets
 * found by name. Set and Click act on the widget itself, whereas Press sends a key to the window,
 * where focus decides who gets it. Message boxes are noted and answered by an event filter, since
 * a modal box would otherwise block the step that raised it.
 */
#include "tests/support/desk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTimer>

// The application must exist already, which is why TDesk declares App ahead of its BoxCloser.
TBoxCloser::TBoxCloser(std::vector<std::string>& boxes) : FBoxes(boxes)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TBoxCloser::eventFilter(QObject* target, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(target) : nullptr;
    if (box) {
        FBoxes.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        // Waits for the box's own event loop, as the box is still being shown here. With the box
        // as context, the call lapses if the box goes first.
        QTimer::singleShot(0, box, [this, box] {
            WhileBoxIsUp();
            box->button(QMessageBox::Ok)->click();
        });
    }
    return false;
}

TDesk::TDesk()
{
    chip::Reset();
    App->Initialize();
    App->SetTitle("Lumacord");
    App->CreateForm(Main);
    Main->Show();
    // Keys and focus go astray until the window is active.
    if (!WaitFor([] { return Window().isActiveWindow(); }))
        throw std::runtime_error("The window did not open");
}

void TDesk::Set(const std::string& fader, int value)
{
    Find<QSlider>(fader).setValue(value);
}

int TDesk::Value(const std::string& fader)
{
    return Find<QSlider>(fader).value();
}

void TDesk::SetScene(const std::string& prefix, const TLevels& values)
{
    for (std::size_t channel = 0; channel < values.size(); ++channel)
        Set(prefix + std::to_string(channel), values[channel]);
}

TLevels TDesk::Scene(const std::string& prefix)
{
    TLevels values{};
    for (std::size_t channel = 0; channel < values.size(); ++channel)
        values[channel] = Value(prefix + std::to_string(channel));
    return values;
}

void TDesk::Click(const std::string& button)
{
    Find<QAbstractButton>(button).click();
}

void TDesk::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window().windowHandle(), key, modifiers);
}

std::string TDesk::Text(const std::string& control)
{
    return Find(control).property("text").toString().toStdString();
}

std::string TDesk::Hint(const std::string& control)
{
    return Find(control).toolTip().toStdString();
}

TLevels TDesk::Levels()
{
    TLevels levels{};
    for (std::size_t channel = 0; channel < levels.size(); ++channel) {
        const QColor color = Find("Indicator" + std::to_string(channel)).palette().window().color();
        // A grey has no saturation and equal parts, so red alone gives the level. A coloured
        // indicator yields -1, which matches no level.
        levels[channel] = color.saturation() == 0 ? color.red() : -1;
    }
    return levels;
}

QColor TDesk::ColorAt(const std::string& control, QPoint point)
{
    return Window().grab().toImage().pixelColor(Find(control).mapTo(&Window(), point));
}

void TDesk::Close()
{
    // Queued so that it runs once exec has started; closing the last window then ends exec. No
    // widget may be used after App is reset.
    QTimer::singleShot(0, &Window(), &QWidget::close);
    QApplication::exec();
    App.reset();
}
