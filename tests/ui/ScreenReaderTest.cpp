// What the windows tell a screen reader: the list's name after each mode, the focus
// changes that put the reader on the current row, on the list after a switch and on the
// search box after a Backspace, the About window's description and its controls that
// Tab reaches. The events are recorded as Qt hands them to the platform's bridge.
#include "core/WebAddresses.h"
#include "tests/ui/AboutWindowFixture.h"
#include "tests/ui/LookupWindowFixture.h"
#include "ui/forms/AccessibleNames.h"

#include <QAccessible>
#include <QLabel>
#include <QToolButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>

namespace skyvarna {
namespace {

/// A focus change as a reader hears of it: the object, and the row for a row.
struct FocusTold
{
    QObject* object;
    int child;
    QString name;
    QAccessible::Id id;
};

/// Turns accessibility on for its lifetime and records every focus change told.
class ReaderEvents
{
public:
    ReaderEvents()
    {
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!platform_)
            throw std::runtime_error("the platform has no accessibility");
        recorder_ = this;
        previous_ = QAccessible::installUpdateHandler(&record);
        platform_->setActive(true);
    }
    ~ReaderEvents()
    {
        platform_->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recorder_ = nullptr;
    }

    /// Runs what Qt and the windows have queued, and gives the last focus change told.
    FocusTold lastFocus()
    {
        QCoreApplication::processEvents();
        if (told.empty())
            throw std::runtime_error("no focus change was told");
        return told.back();
    }

    std::vector<FocusTold> told;

private:
    static void record(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::Focus)
            return;
        QAccessibleInterface* node = event->accessibleInterface();
        recorder_->told.push_back({event->object(), event->child(),
                                   node ? node->text(QAccessible::Name) : QString(),
                                   node ? QAccessible::uniqueId(node) : 0});
    }

    static inline ReaderEvents* recorder_ = nullptr;
    QPlatformAccessibility* platform_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

class ScreenReaderTest : public fixture::LookupWindowTest
{
protected:
    QString listName()
    {
        return QAccessible::queryAccessibleInterface(&list())->text(QAccessible::Name);
    }

    ReaderEvents reader;
};

TEST_F(ScreenReaderTest, TheListIsNamedAfterTheTableItShows)
{
    EXPECT_EQ(listName().toStdString(), "Airports by code");
    const struct
    {
        const char* how;
        std::function<void()> switchMode;
        const char* name;
    } cases[] = {
        {"Search by Name", [&] { button("byNameButton").click(); }, "Airports by name"},
        {"Air Companies", [&] { button("airlinesButton").click(); }, "Airlines"},
        {"the menu's Search by Abbreviation", [&] { action("byCodeItem").trigger(); },
         "Airports by code"},
        {"the menu's World Air Companies", [&] { action("airlinesItem").trigger(); }, "Airlines"},
        {"the menu's Search by Name", [&] { action("byNameItem").trigger(); }, "Airports by name"},
        {"a search from the desktop", [&] { form.showTyped(Mode::ByCode, "FR"); },
         "Airports by code"},
    };
    std::set<QAccessible::Id> listsTold;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.switchMode();
        EXPECT_EQ(listName().toStdString(), c.name);
        // Whatever Qt told of rows during the switch, the reader ends on the list itself,
        // which it reads with its new name: each time as an object it has not met, so
        // that a reader still on the list from the switch before reads it too.
        const FocusTold last = reader.lastFocus();
        EXPECT_EQ(last.object, &list());
        EXPECT_EQ(last.child, -1);
        EXPECT_EQ(last.name.toStdString(), c.name);
        EXPECT_TRUE(listsTold.insert(last.id).second);
    }
}

TEST_F(ScreenReaderTest, TheFirstDownTellsOfTheCurrentRowAfterTheList)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("b"));
    const int current = list().selectedRow();
    ASSERT_GT(current, 0);
    reader.told.clear();
    QTest::keyClick(&searchBox(), Qt::Key_Down);
    ASSERT_EQ(focus(), &list());
    const FocusTold last = reader.lastFocus();
    EXPECT_EQ(last.object, &list());
    EXPECT_EQ(last.child, current);
    EXPECT_EQ(toWindows1251(last.name.toStdU16String()), row(current));
    // Qt's own news of the list came first: told after it, the row would be lost.
    ASSERT_GE(reader.told.size(), 2u);
    EXPECT_EQ(reader.told.front().object, &list());
    EXPECT_EQ(reader.told.front().child, -1);
}

TEST_F(ScreenReaderTest, BackspaceInTheListEndsTheReaderInTheSearchBox)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("b"));
    QTest::keyClick(&searchBox(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    reader.told.clear();
    QTest::keyClick(&list(), Qt::Key_Backspace);
    ASSERT_EQ(focus(), &searchBox());
    EXPECT_EQ(reader.lastFocus().object, &searchBox());
}

TEST_F(ScreenReaderTest, GotoUrlIsReachedByShiftTabFromTheSearchBoxInAirlineMode)
{
    button("airlinesButton").click();
    ASSERT_EQ(reader.lastFocus().object, &list());
    ASSERT_EQ(focus(), &searchBox());
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), &button("gotoUrlButton"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focus());
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "Goto URL");
    EXPECT_FALSE(node->state().disabled);
    EXPECT_EQ(reader.lastFocus().object, &button("gotoUrlButton"));
}

TEST(AboutDescription, EachLineIsASentenceWithItsBlanksRunTogether)
{
    const struct
    {
        QStringList lines;
        const char* description;
    } cases[] = {
        {{QStringLiteral("Status:             Freeware")}, "Status: Freeware."},
        {{QStringLiteral("Version:            1.01"), QStringLiteral("  Done. ")},
         "Version: 1.01. Done."},
        {{QString(), QStringLiteral("   ")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(aboutDescription(c.lines).toStdString(), c.description);
    }
}

TEST_F(AboutWindowTest, DescribesItselfInItsFourLinesAndLeavesNoLabelLoose)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "Program: Skyvarna A-Z (c) 2003. Developer: Tolvane Solutions. Status: Freeware. "
              "Version: 1.01.");
    // A loose label would be read beside the description, the lines twice over.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue; // the picture
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
        EXPECT_FALSE(node->relations().isEmpty());
    }
}

TEST_F(AboutWindowTest, TheWebsiteButtonIsClickedFromTheKeyboard)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(testing::Message() << Qt::Key(key));
        opened.clear();
        const bool ended = showModalAnd([&] {
            control<QToolButton>("websiteButton")->setFocus(Qt::TabFocusReason);
            press(key);
        });
        EXPECT_FALSE(ended);
        EXPECT_EQ(opened, std::vector<std::string>{std::string(PublisherURL)});
    }
}

} // namespace
} // namespace skyvarna
