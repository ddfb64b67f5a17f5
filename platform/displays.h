#pragma once

#include "platform/control.h"

#include <vector>

class TLabel : public TControl {
public:
    TLabel(TControl* parent, const std::string& caption);
    TLabel(TControl* parent, const std::string& caption, const TFont& font);

    void SetCaption(const std::string& caption);
    void SetColor(TColor color);
    void Centre();
};

/// A read-only line of text in a box.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    void SetText(const std::string& text);
};

/// A filled rectangle, black at first, with a black outline.
class TShape : public TControl {
public:
    explicit TShape(TControl* parent);

    void SetColor(TColor color);
};

struct TStatusPanel {
    int Width = 0;
    std::string Text;
};

class TStatusBar : public TControl {
public:
    /// The last panel also takes the room that is left.
    TStatusBar(TControl* parent, const std::vector<TStatusPanel>& panels);

    TNotifyEvent OnDblClick;
};
