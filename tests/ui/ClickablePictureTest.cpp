// Clicks and double-clicks on a picture, through the window system as a mouse makes them.
#include "ui/controls/ClickablePicture.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(ClickablePicture, ADoubleClickIsOneClickAndOneDoubleClickOfTheLeftButton)
{
    struct Case
    {
        Qt::MouseButton button;
        int clicks;
        int doubleClicks;
    };
    const Case cases[] = {{Qt::LeftButton, 1, 1}, {Qt::RightButton, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QWidget window;
        window.resize(100, 100);
        auto* picture = new ClickablePicture(&window);
        picture->setGeometry(10, 10, 50, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(picture, &ClickablePicture::clicked);
        QSignalSpy doubleClicks(picture, &ClickablePicture::doubleClicked);

        QTest::mouseDClick(window.windowHandle(), c.button, {}, QPoint(30, 30));
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(doubleClicks.count(), c.doubleClicks);
    }
}

} // namespace
} // namespace skyvarna
