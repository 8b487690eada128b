// The application object and the ways out of the program: an exception escaping a
// handler is shown and the program goes on; every way of closing the window ends it.
#include "LookupWindowFixture.h"

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace skyvarna::fixture {
namespace {

/// Once a modal box opens, takes its caption and text and closes it.
struct MessageBoxCatcher
{
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->close();
        });
    }
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TEST(ApplicationTest, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn)
{
    QPushButton button(QStringLiteral("throw"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        throw ListIndexError(7);
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    MessageBoxCatcher catcher;
    catcher.arm();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(catcher.caption, QStringLiteral("Skyvarna"));
    EXPECT_EQ(catcher.text, QStringLiteral("List index out of bounds (7)"));
    EXPECT_EQ(catcher.icon, QMessageBox::Critical);

    catcher.arm();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "the events go on after the first exception";
}

TEST(ApplicationTest, TheApplicationIsNamedSkyvarna)
{
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Skyvarna"));
}

using ExitTest = LookupWindow;

TEST_F(ExitTest, EveryWayOfClosingTheWindowEndsTheEventLoopWithZero)
{
    const struct
    {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Exit button", [this] { QTest::mouseClick(&button("Button1"), Qt::LeftButton); }},
        {"Exit menu item", [this] { action("Exit1").trigger(); }},
        {"Exit button by Space",
         [this] {
             button("Button1").setFocus();
             QTest::keyClick(&button("Button1"), Qt::Key_Space);
         }},
        {"close box", [this] { form.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTimer::singleShot(0, w.close);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
} // namespace skyvarna::fixture
