// The commands of the lookup window: the three modes through their buttons and the
// menu, the web links in each mode, and "About..".
#include "tests/ui/LookupWindowFixture.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/forms/AboutWindow.h"

#include <QMenuBar>
#include <QTimer>

namespace skyvarna::fixture {
namespace {

struct ModeCase
{
    const char* name;
    const char* button;
    const char* menuItem;
    Table (*rows)();
    bool byCode, byName, airlines, gotoUrl;
};

const ModeCase kModes[] = {
    {"by code", "byCodeButton", "byCodeItem", codeTable, false, true, true, false},
    {"by name", "byNameButton", "byNameItem", nameTable, true, false, true, false},
    {"airline", "airlinesButton", "airlinesItem", airlineTable, true, true, false, true},
};

class ModeSwitch : public LookupWindowTest
{
protected:
    void expectMode(const ModeCase& mode)
    {
        const Table rows = mode.rows();
        ASSERT_EQ(list().rowCount(), rows.count());
        EXPECT_EQ(row(rows.count() - 1), rows.row(rows.count() - 1));
        EXPECT_EQ(list().selectedRow(), 0);
        EXPECT_EQ(list().topRow(), 0);
        EXPECT_EQ(detail(), rows.row(0));
        EXPECT_TRUE(searchBox().text().isEmpty());
        EXPECT_EQ(focus(), &searchBox());
        EXPECT_EQ(button("byCodeButton").isEnabled(), mode.byCode);
        EXPECT_EQ(button("byNameButton").isEnabled(), mode.byName);
        EXPECT_EQ(button("airlinesButton").isEnabled(), mode.airlines);
        EXPECT_EQ(button("gotoUrlButton").isEnabled(), mode.gotoUrl);
    }
    /// Leaves some text typed, the list scrolled and the focus in the list.
    void disturb()
    {
        QTest::keyClicks(&searchBox(), QStringLiteral("z"));
        QTest::keyClick(&searchBox(), Qt::Key_Down);
        QTest::keyClick(&list(), Qt::Key_End);
    }
};

TEST_F(ModeSwitch, EachButtonShowsItsTableFromTheTop)
{
    // From every mode to every other one, by a real click on the button.
    for (const ModeCase& from : kModes) {
        for (const ModeCase& to : kModes) {
            if (&from == &to)
                continue;
            SCOPED_TRACE(std::string(from.name) + " to " + to.name);
            action(from.menuItem).trigger();
            disturb();
            QTest::mouseClick(&button(to.button), Qt::LeftButton);
            expectMode(to);
        }
    }
}

TEST_F(ModeSwitch, EachMenuItemSwitchesAlsoToTheCurrentMode)
{
    for (const ModeCase& from : kModes) {
        for (const ModeCase& to : kModes) {
            SCOPED_TRACE(std::string(from.name) + " to " + to.name);
            action(from.menuItem).trigger();
            disturb();
            action(to.menuItem).trigger();
            expectMode(to);
        }
    }
}

TEST_F(ModeSwitch, TheDisabledButtonOfTheCurrentModeDoesNothing)
{
    disturb();
    QTest::mouseClick(&button("byCodeButton"), Qt::LeftButton);
    EXPECT_EQ(searchBox().text(), QStringLiteral("z"));
    EXPECT_EQ(list().selectedRow(), 39);
}

TEST_F(ModeSwitch, AClickInTheListSurvivesASwitch)
{
    clickRow(5);
    QTest::mouseClick(&button("byNameButton"), Qt::LeftButton);
    QTest::mouseClick(&button("byCodeButton"), Qt::LeftButton);
    QTest::keyClicks(&searchBox(), QStringLiteral("y")); // one row matches
    EXPECT_EQ(list().selectedRow(), 36);
    EXPECT_EQ(list().topRow(), 36 - 14) << "the pending click keeps it from the top";
}

using WebLinksThroughTheWindow = LookupWindowTest;

TEST_F(WebLinksThroughTheWindow, GotoUrlAndADoubleClickOpenTheAirlinesAddress)
{
    QTest::mouseClick(&button("airlinesButton"), Qt::LeftButton);
    QTest::mouseClick(&button("gotoUrlButton"), Qt::LeftButton);
    const QPoint third = list().visualRect(list().model()->index(2, 0)).center();
    doubleClick(*list().viewport(), third);
    QTest::keyClicks(&searchBox(), QStringLiteral("air t"));
    QTest::mouseClick(&button("gotoUrlButton"), Qt::LeftButton);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"http://www.airalps.at", "http://www.airnewzealand.co.nz/",
                                        "http://airtwo.example/"}));
}

TEST_F(WebLinksThroughTheWindow, OutsideAirlineModeADoubleClickOpensNothing)
{
    const QPoint third = list().visualRect(list().model()->index(2, 0)).center();
    doubleClick(*list().viewport(), third);
    QTest::mouseClick(&button("byNameButton"), Qt::LeftButton);
    doubleClick(*list().viewport(), third);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(detail(), row(2)) << "the clicks still select";
}

TEST_F(WebLinksThroughTheWindow, EachBannerOpensItsSiteInEveryMode)
{
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.name);
        action(mode.menuItem).trigger();
        QTest::keyClicks(&searchBox(), QStringLiteral("a"));
        const int selected = list().selectedRow();
        opened.clear();
        for (const char* picture : {"hullwayBanner", "keelnetBanner", "seavoxBanner"})
            QTest::mouseClick(&child<QWidget>(picture), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(opened, (std::vector<std::string>{"http://www.hullway.example",
                                                    "http://www.keelnet.example",
                                                    "http://www.tolvane.example"}));
        EXPECT_EQ(searchBox().text(), QStringLiteral("a")) << "a banner changes nothing else";
        EXPECT_EQ(list().selectedRow(), selected);
    }
}

using AboutCommand = LookupWindowTest;

TEST_F(AboutCommand, ShowsTheAboutWindowModallyAndReturnsToTheWindowAsItWas)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    QTest::keyClick(&searchBox(), Qt::Key_Down);
    EXPECT_EQ(form.findChild<AboutWindow*>(), nullptr) << "made when first asked for";
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QWidget* modal = nullptr;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget();
            form.aboutWindow().close();
        });
        action("aboutItem").trigger();
        EXPECT_EQ(modal, &form.aboutWindow());
        EXPECT_EQ(form.findChildren<AboutWindow*>().size(), 1) << "one About window, kept";
    }
    EXPECT_FALSE(form.aboutWindow().isVisible());
    EXPECT_TRUE(form.isVisible()) << "the About window is not the main window";
    EXPECT_EQ(searchBox().text(), QStringLiteral("fr"));
    EXPECT_EQ(list().selectedRow(), 22);
    EXPECT_FALSE(button("byCodeButton").isEnabled());
    // Without a window manager nothing activates the window again; its own focus
    // widget is what the focus returns to.
    EXPECT_EQ(form.focusWidget(), &list()) << "the focus is where it was";
}

TEST_F(AboutCommand, TheMenuBarLetsGoOfTheCommandWhileTheAboutWindowShows)
{
    const QMenuBar* bar = form.menuBar();
    const QAction* highlighted = nullptr;
    QWidget* modal = nullptr;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        highlighted = bar->activeAction();
        form.aboutWindow().close();
    });
    QTest::keyClick(&searchBox(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(modal, &form.aboutWindow());
    EXPECT_EQ(highlighted, nullptr);
    EXPECT_FALSE(form.aboutWindow().isVisible());
}

} // namespace
} // namespace skyvarna::fixture
