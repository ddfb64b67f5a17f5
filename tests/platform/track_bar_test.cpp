/*
 * Works track bars through their sliders with pointer, mouse and key events, and checks what they
 * report and where their hint appears. Whether a hint shows depends on the pointer, so the tests
 * first bring it onto the control and wait until Qt has noticed. Points are given in window
 * coordinates unless they are mapped from a control.
 */
#include "tests/support/checks.h"

#include <QSlider>
#include <QTabBar>
#include <QTest>

namespace {

class TrackBar : public DeskTest {
protected:
    /// Whether the pointer has arrived on the control, at this point of the window.
    static bool PointAt(const std::string& control, QPoint point)
    {
        QCursor::setPos(Window().mapToGlobal(point));
        return WaitFor([&] { return Find(control).underMouse(); });
    }

    /// Empty while no hint is up.
    static std::string HintShown() { return Find("Hint").isVisible() ? Text("Hint") : ""; }
};

TEST_F(TrackBar, ReportsRealChangesAndAllOfTheOperatorsScrolls)
{
    TTrackBar& bar = *Main->TimeFader;
    auto& slider = Find<QSlider>("TimeFader");
    std::vector<int> reported;
    bar.OnChange = [&](TControl*) { reported.push_back(bar.Position()); };

    // 25 reports nothing, 99 is held to 30, 31 is held to 30 again and so changes nothing, and -5
    // is held to 0.
    for (const int position : {25, 99, 31, -5})
        bar.SetPosition(position);
    QTest::keyClick(&slider, Qt::Key_Up); // It is at the top already.
    QTest::keyClick(&slider, Qt::Key_Down);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {10, 140}); // A page down.

    // The second 0 is the key press at the top, reported although nothing moved. Then come 1 for
    // the key down and 3 for a page of two.
    EXPECT_THAT(reported, testing::ElementsAre(30, 0, 0, 1, 3));
}

TEST_F(TrackBar, ShowsItsHintAtOnceOnlyUnderThePointer)
{
    const QPoint point = Find("FaderA3").mapTo(&Window(), QPoint(10, 70));
    ASSERT_TRUE(PointAt("FaderA3", point));

    Set("FaderA3", 42);
    EXPECT_EQ(HintShown(), "42");
    Set("FaderA3", 43);
    // A fader away from the pointer must not take over the hint.
    Set("FaderA4", 99);
    EXPECT_EQ(HintShown(), "43");

    QCursor::setPos(Window().mapToGlobal(QPoint(400, 10)));
    ASSERT_TRUE(WaitFor([] { return HintShown().empty(); }));
    Set("FaderA3", 44);
    EXPECT_EQ(HintShown(), "");
}

TEST_F(TrackBar, ShowsItsHintWhenThePointerRests)
{
    ASSERT_TRUE(PointAt("MasterFader", {808, 250}));
    QTest::mouseMove(Window().windowHandle(), {808, 251});
    ASSERT_TRUE(WaitFor([] { return HintShown() == "255"; }));
    // The hint lies over the fader but must let the mouse through, so childAt finds the fader and
    // not the label.
    EXPECT_EQ(Window().childAt(Find("Hint").geometry().center()), &Find("MasterFader"));
}

TEST_F(TrackBar, ItsHintStaysWholeAndBesideThePointerAtTheWindowsEdges)
{
    // Makes 351 and 472 the last column and row, so the points below lie right at the edges.
    Window().resize(352, 473);
    const QPoint thumb = Find("MasterFader").mapTo(&Window(), QPoint(12, 7));
    ASSERT_TRUE(PointAt("MasterFader", thumb));
    // The button stays down throughout, so the fader keeps the drag and its hint while the pointer
    // is elsewhere.
    QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, thumb);

    const QWidget& hint = Find("Hint");
    for (const QPoint point : {QPoint(0, 0), {351, 0}, {351, 200}, {351, 472}, {0, 460}}) {
        SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
        QCursor::setPos(Window().mapToGlobal(point));
        ASSERT_TRUE(WaitFor([&] { return (hint.pos() - point).manhattanLength() < 60; }));
        // A hint cut off by the window would have a visible region smaller than its size hint.
        EXPECT_EQ(hint.visibleRegion(), QRect({}, hint.sizeHint()));
        EXPECT_FALSE(hint.geometry().intersects({point, QSize(12, 19)})) << "Under the arrow";
    }
    QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, thumb);
}

TEST_F(TrackBar, ItsHintFollowsADragEvenWhenTheHandStrays)
{
    // The rate bar can be pointed at only while its tab is in front.
    Window().findChild<QTabBar*>()->setCurrentIndex(0);
    const QPoint thumb = Find("TBFrameRate").mapTo(&Window(), QPoint(67, 9));
    ASSERT_TRUE(PointAt("TBFrameRate", thumb));
    QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, thumb);
    EXPECT_EQ(HintShown(), "25");
    // This is far past the end of the bar, so the value stops at its top, 44.
    QTest::mouseMove(Window().windowHandle(), thumb + QPoint(150, 30));
    EXPECT_EQ(HintShown(), "44");
    QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, thumb);
}

} // namespace
