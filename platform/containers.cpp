#include "platform/containers.h"

#include <QFrame>
#include <QTabBar>

namespace {

constexpr auto kFlatButtonTabs = R"(
    QTabBar::tab { height: 19px; padding: 0 10px; margin-right: 4px;
                   border: 1px solid transparent; border-radius: 3px; }
    QTabBar::tab:hover { border-color: palette(mid); }
    QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }
)";

} // namespace

TPanel::TPanel(TControl* parent, TBevel bevel) : TControl(new QFrame(&parent->Widget()))
{
    As<QFrame>().setFrameShape(bevel == TBevel::None ? QFrame::NoFrame : QFrame::StyledPanel);
    As<QFrame>().setFrameShadow(QFrame::Raised);
}

TPageControl::TPageControl(TControl* parent)
    : TControl(new QWidget(&parent->Widget())), FTabs(new QTabBar(&Widget()))
{
    FTabs->move(4, 2);
    FTabs->setDrawBase(false);
    FTabs->setStyleSheet(kFlatButtonTabs);
    FTabs->setFont(Widget().font()); // A style sheet cuts a widget off from its parent's font.
    // A click takes the focus, or hiding a sheet would pass it to some control of the other one.
    FTabs->setFocusPolicy(Qt::StrongFocus);
}

void TPageControl::SetTabIndex(int index)
{
    FTabs->setCurrentIndex(index);
}

TTabSheet::TTabSheet(TPageControl* parent, const std::string& caption)
    : TControl(new QWidget(&parent->Widget()))
{
    QTabBar* tabs = parent->FTabs;
    const int index = tabs->addTab(QString::fromStdString(caption));
    const auto follow = [this, index](int current) { Widget().setHidden(current != index); };
    follow(tabs->currentIndex());
    QObject::connect(tabs, &QTabBar::currentChanged, &Widget(), follow);
}
