/*
 * Checks the window as it opens, the pixel positions of its controls at full and least width, the
 * room for each caption, and that the desktop's palette leaves no trace.
 */
#include "tests/support/checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>

namespace {

using MainWindow = DeskTest;

// A widget's geometry is relative to its parent. Mapping the corner to the window lets widgets at
// different depths be compared.
QRect PlaceInWindow(const std::string& name)
{
    const QWidget& widget = TDesk::Find(name);
    return {widget.mapTo(&TDesk::Window(), QPoint()), widget.size()};
}

TEST_F(MainWindow, OpensDarkOnSceneAWithOutputOff)
{
    EXPECT_EQ(Window().windowTitle().toStdString(), "Lumacord v" LUMACORD_VERSION);
    EXPECT_EQ(Text("LAppName"), "Lumacord v" LUMACORD_VERSION);
    EXPECT_EQ(Window().windowIcon().pixmap(64).toImage().pixel(24, 32), qRgb(0x1b, 0x21, 0x50));
    EXPECT_TRUE(Find("TabFaders1").isVisible());
    EXPECT_FALSE(Find("TabSettings").isVisible());

    EXPECT_EQ(Scene("FaderA"), kDark);
    EXPECT_EQ(Scene("FaderB"), kDark);
    EXPECT_EQ(Levels(), kDark);
    EXPECT_EQ(Text("ETime"), "5 sec");
    EXPECT_EQ(Text("EMaster"), "100 %");
    for (const auto& [control, hint] : {std::pair{"CrossFader", "255"},
                                        {"TimeFader", "5"},
                                        {"MasterFader", "255"},
                                        {"TBFrameRate", "25"},
                                        {"FaderB15", "0"}})
        EXPECT_EQ(Hint(control), hint) << control;
    // The crossfader starts at scene A, so moves toward A and a copy of B have nothing to do.
    for (const char* button : {"BAutoA", "BHardA", "BCopyB", "BSend"})
        EXPECT_FALSE(Find(button).isEnabled()) << button;
}

TEST_F(MainWindow, StacksAChannelsControlsInOneColumn)
{
    // Column n starts at 20 + 40 * n, so index 9 is at 380. Captions count from 1, hence "10"
    // below.
    EXPECT_EQ(Find("FaderA9").geometry(), QRect(380, 20, 28, 150));
    EXPECT_EQ(Find("ChannelButton9").geometry(), QRect(380, 172, 25, 25));
    EXPECT_EQ(Find("FaderB9").geometry(), QRect(380, 200, 28, 150));
    EXPECT_EQ(Find("Indicator9").geometry(), QRect(380, 354, 25, 25));
    EXPECT_EQ(Text("ChannelButton9"), "10");
}

TEST_F(MainWindow, NarrowingCutsOffChannelsAndKeepsTheMasterInSight)
{
    // Far beyond the largest size, so the window stops at its limit; 10 by 10 below does the same
    // at the lower one.
    Window().resize(2000, 2000);
    EXPECT_EQ(Window().size(), QSize(842, 473));
    EXPECT_EQ(PlaceInWindow("Panel1"), QRect(669, 52, 169, 398));

    Window().findChild<QTabBar*>()->setCurrentIndex(0); // A hidden sheet must follow too.
    Window().resize(10, 10);
    Window().findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(Window().size(), QSize(352, 473));
    // The window has lost 842 - 352 = 490 pixels and the master panel moves left by as much, from
    // 669 to 179. Its right margin stays 4.
    EXPECT_EQ(PlaceInWindow("Panel1"), QRect(179, 52, 169, 398));
    EXPECT_EQ(PlaceInWindow("PanelFaders"), QRect(4, 52, 175, 398));
    EXPECT_EQ(PlaceInWindow("LAppName"), QRect(0, 0, 352, 25));
    // The last fader keeps its place, now beyond the window's edge of 352: channels are cut off,
    // not squeezed.
    EXPECT_EQ(PlaceInWindow("FaderA15"), QRect(624, 72, 28, 150));
}

TEST_F(MainWindow, ClipsNoCaption)
{
    // Two digits need more room than the "5 sec" shown at opening.
    Set("TimeFader", 30);
    Main->BConnect->SetCaption("Disconnect");
    for (const QWidget* widget : Window().findChildren<QWidget*>()) {
        const QString text = widget->property("text").toString();
        if (text.isEmpty())
            continue;
        // The pixels of the width that text cannot use. A label's frame counts twice, once for
        // each side.
        int frame = 4;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            frame = 2 * label->frameWidth();
        else if (widget->inherits("QRadioButton"))
            frame = 20;
        else if (widget->inherits("QLineEdit"))
            frame = 6;
        // Only the part inside the parent counts. A button 100 wide at x = 50 in a parent 120 wide
        // shows 70, less 4 for its frame: 66.
        const int room = (widget->geometry() & widget->parentWidget()->rect()).width() - frame;
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
    }
}

TEST(Theme, ChangesNothingInTheWindow)
{
    const auto pictureUnder = [](const QPalette& theme) {
        // Lives only for this call, so each theme gets an application and window of its own. The
        // palette must be set before the form is created for the form to be built under it.
        TApplication application;
        QApplication::setPalette(theme);
        application.Initialize();
        application.CreateForm(Main);
        return TDesk::Window().grab().toImage();
    };
    EXPECT_TRUE(pictureUnder(Qt::black) == pictureUnder(Qt::white));
}

} // namespace
