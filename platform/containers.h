#pragma once

#include "platform/control.h"

class QTabBar;
class TTabSheet;

enum class TBevel { None, Raised };

class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent, TBevel bevel = TBevel::Raised);
};

/// A row of flat buttons that chooses which of its sheets is shown.
class TPageControl : public TControl {
public:
    explicit TPageControl(TControl* parent);

    void SetTabIndex(int index);

private:
    friend TTabSheet;

    QTabBar* FTabs;
};

class TTabSheet : public TControl {
public:
    TTabSheet(TPageControl* parent, const std::string& caption);
};
