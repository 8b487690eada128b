// Both windows keep their one size when the desktop maximizes them anyway: the title
// bar's maximize button that Qt draws on Wayland asks the compositor for the maximized
// state, and a key binding of the compositor's (weston's Super+Shift+M) puts the window
// in it unasked; either way the compositor then sends the window the state to take.
// Under weston a window that takes it without filling the whole screen ends the
// program with a protocol error.
#include "core/BuiltInTables.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LookupWindow.h"

#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qplatformwindow.h>

namespace skyvarna {
namespace {

/// Counts the paintings of a widget.
class Paintings : public QObject
{
public:
    explicit Paintings(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

struct Maximize
{
    const char* from;
    std::function<void(QWindow&)> ask;
};

TEST(FixedSizeWindowTest, AMaximizeFromTheDesktopLeavesEachWindowAsItWas)
{
    const Maximize maximizes[] = {
        // What the button does.
        {"the title bar's button",
         [](QWindow& window) { window.setWindowStates(Qt::WindowMaximized); }},
        // Asked past Qt's own record of the state, which then first hears of it from
        // the compositor, as after the compositor's own key binding.
        {"the compositor",
         [](QWindow& window) { window.handle()->setWindowState(Qt::WindowMaximized); }},
    };
    LookupWindow form(loadReferenceTables(),
                      [](const std::string&) { return LinkOutcome::Opened; });
    for (const auto& [maximize, window] :
         {std::pair(&maximizes[0], static_cast<QWidget*>(&form)),
          std::pair(&maximizes[1], static_cast<QWidget*>(&form)),
          std::pair(&maximizes[0], static_cast<QWidget*>(&form.aboutWindow())),
          std::pair(&maximizes[1], static_cast<QWidget*>(&form.aboutWindow()))}) {
        SCOPED_TRACE(window->objectName().toStdString() + " from " + maximize->from);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QSize size = window->size();
        EXPECT_EQ(window->minimumSize(), size) << "the desktop is told the one size";
        EXPECT_EQ(window->maximumSize(), size);

        maximize->ask(*window->windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window->windowHandle()->windowStates() == Qt::WindowNoState &&
                   window->updatesEnabled();
        })) << "back in the normal state, drawing again";
        // Two frames drawn: the second waits for the compositor to have shown the first.
        auto* client = window->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(client, nullptr);
        Paintings paintings(*client);
        for (const int frames : {1, 2}) {
            client->update();
            EXPECT_TRUE(QTest::qWaitFor([&] { return paintings.count >= frames; }));
        }
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(window->windowState(), Qt::WindowNoState);
        window->hide();
    }
}

} // namespace
} // namespace skyvarna
