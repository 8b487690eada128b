// What waits for a window's first frame runs once, after the window has painted and
// not before: the search services' start, which would otherwise delay the frame.
#include "ui/looks/FirstFrame.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

/// A window that counts its paintings.
class CountingWindow : public QWidget
{
public:
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paintings; }
};

TEST(FirstFrameTest, TheCallComesOnceAfterTheFirstPaintingAndNotBefore)
{
    CountingWindow window;
    int calls = 0;
    int paintedBefore = -1;
    afterFirstFrame(window, [&] {
        ++calls;
        paintedBefore = window.paintings;
    });
    window.show();
    EXPECT_EQ(calls, 0) << "called before the event loop ran";
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }));
    EXPECT_GE(paintedBefore, 1);
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST(FirstFrameTest, AWindowOnTheScreenAlreadyHasItsCallAtTheNextTurnOfTheLoop)
{
    CountingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int calls = 0;
    afterFirstFrame(window, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }));
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace skyvarna
