#pragma once

#include "desk/MainForm.h"
#include "platform/application.h"
#include "tests/chip/chip.h"
#include "tests/support/wait.h"

#include <QWidget>

/// Notes each message box as "caption: text", and closes it.
class TBoxCloser : public QObject {
public:
    explicit TBoxCloser(std::vector<std::string>& boxes);

    std::function<void()> WhileBoxIsUp = [] {};

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    std::vector<std::string>& FBoxes;
};

/// The real window in this process, on a fresh chip, worked through its widgets as an operator
/// would. Fader values are as the operator sees them: 255 is the top.
class TDesk {
public:
    TDesk();

    static QWidget& Window() { return Main->Widget(); }

    template <class Widget = QWidget>
    static Widget& Find(std::string_view name)
    {
        if (auto* widget = Window().findChild<Widget*>(QString::fromUtf8(name)))
            return *widget;
        throw std::runtime_error("No control is named " + std::string(name));
    }

    static void Set(const std::string& fader, int value);
    static int Value(const std::string& fader);
    static void SetScene(const std::string& prefix, const TLevels& values);
    static TLevels Scene(const std::string& prefix);
    static void Click(const std::string& button);
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static std::string Text(const std::string& control);
    static std::string Hint(const std::string& control);

    /// The greys of the indicators.
    static TLevels Levels();

    /// The colour that the window shows at this point of the control.
    static QColor ColorAt(const std::string& control, QPoint point);

    /// Closes the window from within the event loop, and ends the program as `WinMain` does.
    void Close();

    std::vector<std::string> Boxes;
    std::optional<TApplication> App{std::in_place};
    TBoxCloser BoxCloser{Boxes};
};
