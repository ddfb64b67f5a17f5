#pragma once

#include "platform/control.h"

class QAbstractButton;

class TButtonControl : public TControl {
public:
    void SetCaption(const std::string& caption);

    /// Runs `OnClick`, even while the button is disabled.
    void Click() { Raise(OnClick); }

    TNotifyEvent OnClick;

protected:
    TButtonControl(QAbstractButton* button, const std::string& caption);
};

class TButton : public TButtonControl {
public:
    TButton(TControl* parent, const std::string& caption);

    void SetEnabled(bool enabled);
};

enum class TSpeedButtonKind {
    Flat,    ///< Shows its frame only under the pointer.
    Latching ///< Each click toggles `Down`, ahead of `OnClick`. It is red while down.
};

/// A button that never takes the focus.
class TSpeedButton : public TButtonControl {
public:
    TSpeedButton(TControl* parent, const std::string& caption, TSpeedButtonKind kind);

    bool Down() const;

    /// Raises no click.
    void SetDown(bool down);
};

/// Excludes the other radio buttons of its parent.
class TRadioButton : public TButtonControl {
public:
    TRadioButton(TControl* parent, const std::string& caption);

    bool Checked() const;
    void SetChecked(bool checked);
};
