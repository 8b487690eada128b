// The program's windows as its start makes them: the lookup window, the wheel filter
// over the whole application, and the About window when it is first asked for.
#include "app/ProgramWindows.h"

#include "tests/support/LookupFixture.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/AboutWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace skyvarna::fixture {
namespace {

// Builds the windows from three fixture tables and an opener that only reports success, then takes
// one lookup window through showing, a wheel turn, a modal About window and exit. The steps share
// that window, so their order matters: the check for no About window has to come before the first
// aboutWindow() call, which creates it as a child.
TEST(ProgramWindowsTest, StartsWithTheLookupWindowAndTheWheelFilterAndTheAboutWindowOnDemand)
{
    ProgramWindows windows({codeTable(), nameTable(), airlineTable()},
                           [](const std::string&) { return skyvarna::LinkOutcome::Opened; });
    LookupWindow& lookup = windows.lookupWindow();
    EXPECT_EQ(lookup.findChild<AboutWindow*>(), nullptr)
        << "no About window before it is asked for";
    EXPECT_FALSE(lookup.aboutWindow().isVisible());
    EXPECT_EQ(lookup.aboutWindow().parentWidget(), &lookup);
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    EXPECT_FALSE(lookup.findChild<QPushButton*>(QStringLiteral("byCodeButton"))->isEnabled())
        << "by-code mode";

    auto* list = lookup.findChild<ResultListView*>(QStringLiteral("resultList"));
    list->setFocus();
    const QPointF at(10, 10);
    // One notch downwards (120 units in Qt), sent to the viewport, has to end with row 1 selected.
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_EQ(list->selectedRow(), 1) << "the wheel filter is installed";

    QWidget* modal = nullptr;
    // Queued before the trigger because the modal window holds the trigger in its own event loop:
    // this runs inside that loop and closes the window, so that the call returns.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        lookup.aboutWindow().close();
    });
    lookup.findChild<QAction*>(QStringLiteral("aboutItem"))->trigger();
    EXPECT_EQ(modal, &lookup.aboutWindow());

    QTimer::singleShot(0,
                       [&] { lookup.findChild<QAction*>(QStringLiteral("exitItem"))->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace skyvarna::fixture
