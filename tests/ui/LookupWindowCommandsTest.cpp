// The commands of the lookup window: the three modes through their buttons and the
// menu, the web links in each mode, and "About..".
#include "tests/ui/LookupWindowFixture.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/Unit1.h"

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
    bool button2, button3, button4, button5;
};

const ModeCase kModes[] = {
    {"by code", "Button2", "SearchbyAbbreviation1", codeTable, false, true, true, false},
    {"by name", "Button3", "SearchbyName1", nameTable, true, false, true, false},
    {"airline", "Button4", "WorldAirportsWebsites1", airlineTable, true, true, false, true},
};

class ModeSwitch : public LookupWindow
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
        EXPECT_TRUE(Edit1().text().isEmpty());
        EXPECT_EQ(focus(), &Edit1());
        EXPECT_EQ(button("Button2").isEnabled(), mode.button2);
        EXPECT_EQ(button("Button3").isEnabled(), mode.button3);
        EXPECT_EQ(button("Button4").isEnabled(), mode.button4);
        EXPECT_EQ(button("Button5").isEnabled(), mode.button5);
    }
    /// Leaves some text typed, the list scrolled and the focus in the list.
    void disturb()
    {
        QTest::keyClicks(&Edit1(), QStringLiteral("z"));
        QTest::keyClick(&Edit1(), Qt::Key_Down);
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
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_EQ(Edit1().text(), QStringLiteral("z"));
    EXPECT_EQ(list().selectedRow(), 39);
}

TEST_F(ModeSwitch, AClickInTheListSurvivesASwitch)
{
    clickRow(5);
    QTest::mouseClick(&button("Button3"), Qt::LeftButton);
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    QTest::keyClicks(&Edit1(), QStringLiteral("y")); // one row matches
    EXPECT_EQ(list().selectedRow(), 36);
    EXPECT_EQ(list().topRow(), 36 - 14) << "the pending click keeps it from the top";
}

using WebLinksThroughTheWindow = LookupWindow;

TEST_F(WebLinksThroughTheWindow, GotoUrlAndADoubleClickOpenTheAirlinesAddress)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    const QPoint third = list().visualRect(list().model()->index(2, 0)).center();
    doubleClick(*list().viewport(), third);
    QTest::keyClicks(&Edit1(), QStringLiteral("air t"));
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"http://www.airalps.at", "http://www.airnewzealand.co.nz/",
                                        "http://airtwo.example/"}));
}

TEST_F(WebLinksThroughTheWindow, OutsideAirlineModeADoubleClickOpensNothing)
{
    const QPoint third = list().visualRect(list().model()->index(2, 0)).center();
    doubleClick(*list().viewport(), third);
    QTest::mouseClick(&button("Button3"), Qt::LeftButton);
    doubleClick(*list().viewport(), third);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(detail(), row(2)) << "the clicks still select";
}

TEST_F(WebLinksThroughTheWindow, EachBannerOpensItsSiteInEveryMode)
{
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.name);
        action(mode.menuItem).trigger();
        QTest::keyClicks(&Edit1(), QStringLiteral("a"));
        const int selected = list().selectedRow();
        opened.clear();
        for (const char* picture : {"Image4", "Image5", "Image6"})
            QTest::mouseClick(&child<QWidget>(picture), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(opened, (std::vector<std::string>{"http://www.hullway.example",
                                                    "http://www.keelnet.example",
                                                    "http://www.tolvane.example"}));
        EXPECT_EQ(Edit1().text(), QStringLiteral("a")) << "a banner changes nothing else";
        EXPECT_EQ(list().selectedRow(), selected);
    }
}

using AboutCommand = LookupWindow;

TEST_F(AboutCommand, ShowsTheAboutWindowModallyAndReturnsToTheWindowAsItWas)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("fr"));
    QTest::keyClick(&Edit1(), Qt::Key_Down);
    EXPECT_EQ(form.findChild<TForm1*>(), nullptr) << "made when first asked for";
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QWidget* modal = nullptr;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget();
            form.aboutWindow().close();
        });
        action("AirportsAZ1").trigger();
        EXPECT_EQ(modal, &form.aboutWindow());
        EXPECT_EQ(form.findChildren<TForm1*>().size(), 1) << "one About window, kept";
    }
    EXPECT_FALSE(form.aboutWindow().isVisible());
    EXPECT_TRUE(form.isVisible()) << "the About window is not the main window";
    EXPECT_EQ(Edit1().text(), QStringLiteral("fr"));
    EXPECT_EQ(list().selectedRow(), 22);
    EXPECT_FALSE(button("Button2").isEnabled());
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
    QTest::keyClick(&Edit1(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(modal, &form.aboutWindow());
    EXPECT_EQ(highlighted, nullptr);
    EXPECT_FALSE(form.aboutWindow().isVisible());
}

} // namespace
} // namespace skyvarna::fixture
