#pragma once

#include <QLabel>

/// Shows the hints of a window's controls. Qt's tooltip is a window of its own, which takes the
/// click meant for the control beneath it; this is a label inside ours, and takes nothing.
class THint final : public QLabel {
public:
    explicit THint(QWidget* window);

    /// Shows the hint of the control under the pointer; without one, takes the hint down.
    void Activate();

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    void MoveToPointer();
};
