// The application object, the start-up and the ways out of the program: an exception
// from a handler is shown and the program goes on; every way of closing the window ends
// it.
#include "tests/ui/LookupWindowFixture.h"
#include "tests/ui/MessageBoxCatcher.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/forms/AboutWindow.h"

#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <stdexcept>

namespace skyvarna::fixture {
namespace {

class FailingLinkTest : public LookupWindowTest
{
protected:
    FailingLinkTest()
        : failing({codeTable(), nameTable(), airlineTable()}, [this](const std::string& address) {
              if (attempts++ == 0)
                  throw std::runtime_error("no browser for " + address);
              opened.push_back(address);
              return LinkOutcome::Opened;
          })
    {
        failing.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&failing));
    }

    int attempts = 0;
    LookupWindow failing;
};

TEST_F(FailingLinkTest, AnExceptionFromAHandlerIsShownAndTheWindowGoesOn)
{
    MessageBoxCatcher catcher;
    catcher.arm();
    auto* banner = failing.findChild<QWidget*>(QStringLiteral("hullwayBanner"));
    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(catcher.caption, QStringLiteral("Skyvarna"));
    EXPECT_EQ(catcher.text, QStringLiteral("no browser for http://www.hullway.example"));
    EXPECT_EQ(catcher.icon, QMessageBox::Critical);

    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(opened, std::vector<std::string>{"http://www.hullway.example"});
}

/// Closes the window one way, inside the event loop, and tells what the loop ended with.
class ExitTest : public LookupWindowTest
{
protected:
    struct Way
    {
        const char* name;
        std::function<void()> close;
    };

    void expectEachEndsTheLoopWithZero(const std::vector<Way>& ways)
    {
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            QTimer::singleShot(0, way.close);
            // A way that fails leaves the window open: the loop ends with 1 instead of
            // hanging.
            QTimer failed;
            failed.callOnTimeout([] { QCoreApplication::exit(1); });
            failed.start(std::chrono::seconds(10));
            EXPECT_EQ(QApplication::exec(), 0);
            EXPECT_FALSE(form.isVisible());
        }
    }
    /// A key pressed and released at the window, as the window system delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
};

TEST_F(ExitTest, EveryWayOfClosingTheWindowEndsTheEventLoopWithZero)
{
    expectEachEndsTheLoopWithZero({
        {"Exit button", [this] { QTest::mouseClick(&button("exitButton"), Qt::LeftButton); }},
        {"Exit menu item", [this] { action("exitItem").trigger(); }},
        {"Exit button by Space",
         [this] {
             button("exitButton").setFocus();
             QTest::keyClick(&button("exitButton"), Qt::Key_Space);
         }},
        {"close box", [this] { clickCloseBox(form); }},
    });
}

TEST_F(ExitTest, AltF4AndTheExitItemFromTheKeyboardEndTheEventLoopWithZero)
{
    expectEachEndsTheLoopWithZero({
        {"Alt+F4", [this] { press(Qt::Key_F4, Qt::AltModifier); }},
        {"Alt+I, X",
         [this] {
             press(Qt::Key_I, Qt::AltModifier);
             press(Qt::Key_X);
         }},
    });
}

} // namespace
} // namespace skyvarna::fixture
