// Focus and keys in the lookup window: Tab order, the arrow keys between search box and
// list, the arrow-key navigation of the buttons, and Enter, Space and Escape.
#include "tests/ui/LookupWindowFixture.h"

#include <QKeySequence>
#include <QSignalSpy>

namespace skyvarna::fixture {
namespace {

using KeyboardTest = LookupWindowTest;

/// The object names of the controls Tab (or Shift+Tab) visits from the search box.
std::vector<std::string> tabWalk(bool forward, int steps)
{
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        names.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return names;
}

TEST_F(KeyboardTest, TabVisitsTheEnabledControlsInTheirOrder)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(tabWalk(true, 7), (Names{"exitButton", "byNameButton", "airlinesButton", "detailLine",
                                       "resultList", "searchBox", "exitButton"}));
    searchBox().setFocus();
    EXPECT_EQ(tabWalk(false, 7), (Names{"resultList", "detailLine", "airlinesButton",
                                        "byNameButton", "exitButton", "searchBox", "resultList"}));

    QTest::mouseClick(&button("airlinesButton"),
                      Qt::LeftButton); // airline mode: "Goto URL" enabled
    EXPECT_EQ(tabWalk(true, 8), (Names{"exitButton", "byCodeButton", "byNameButton", "detailLine",
                                       "gotoUrlButton", "resultList", "searchBox", "exitButton"}));
}

TEST_F(KeyboardTest, UpOrDownInTheSearchBoxOnlyMovesTheFocusToTheList)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int rowAfterSecond;
    } cases[] = {{Qt::Key_Down, Qt::NoModifier, 23},
                 {Qt::Key_Up, Qt::NoModifier, 21},
                 {Qt::Key_Down, Qt::ShiftModifier, 23},
                 {Qt::Key_Up, Qt::ControlModifier, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        searchBox().setFocus();
        searchBox().clear();
        QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
        QTest::keyClick(&searchBox(), c.key, c.modifiers);
        EXPECT_EQ(focus(), &list());
        EXPECT_EQ(list().selectedRow(), 22);
        EXPECT_EQ(detail(), row(22));
        QTest::keyClick(&list(), c.key);
        EXPECT_EQ(list().selectedRow(), c.rowAfterSecond);
        EXPECT_EQ(detail(), row(c.rowAfterSecond));
    }
}

TEST_F(KeyboardTest, OtherKeysLeaveTheFocusInTheSearchBox)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fra"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Return,
                        Qt::Key_Escape}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(&searchBox(), key);
        EXPECT_EQ(focus(), &searchBox());
    }
    EXPECT_EQ(searchBox().text(), QStringLiteral("fra"));
    EXPECT_EQ(list().selectedRow(), 22);
}

TEST_F(KeyboardTest, ArrowKeysOnAButtonWalkTheControlsAndStopOnTheBannerStrip)
{
    using Names = std::vector<std::string>;
    // Airline mode: every button but "Air Companies" is enabled.
    QTest::mouseClick(&button("airlinesButton"), Qt::LeftButton);
    button("exitButton").setFocus();
    Names forward;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Right : Qt::Key_Down);
        forward.push_back(focus()->objectName().toStdString());
    }
    EXPECT_EQ(forward, (Names{"byCodeButton", "byNameButton", "detailLine", "detailLine"}))
        << "the detail line keeps its arrow keys";

    button("gotoUrlButton").setFocus();
    Names around;
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        around.push_back(focus()->objectName().toStdString());
    }
    EXPECT_EQ(around, (Names{"bannerStrip", "gotoUrlButton", "resultList"}))
        << "it goes round from the last control to the first";
    child<QWidget>("bannerStrip").setFocus();
    QTest::keyClick(&child<QWidget>("bannerStrip"), Qt::Key_Left);
    EXPECT_EQ(focus(), &detailLine());
    child<QWidget>("bannerStrip").setFocus();
    QTest::keyClick(&child<QWidget>("bannerStrip"), Qt::Key_Tab);
    EXPECT_EQ(focus(), &button("gotoUrlButton")) << "Tab goes on from the strip in tab order";
    child<QWidget>("bannerStrip").setFocus();
    QTest::keyClick(&child<QWidget>("bannerStrip"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), &detailLine());
}

TEST_F(KeyboardTest, ArrowNavigationSkipsDisabledButtonsAndSelectsTheSearchText)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    button("byNameButton").setFocus(); // by-code mode: "Search by Abbreviation" is disabled
    QTest::keyClick(&button("byNameButton"), Qt::Key_Up);
    EXPECT_EQ(focus(), &button("exitButton"));
    QTest::keyClick(&button("exitButton"), Qt::Key_Left);
    EXPECT_EQ(focus(), &searchBox());
    EXPECT_EQ(searchBox().selectedText(), QStringLiteral("fr"));

    child<QWidget>("bannerStrip").setFocus();
    QTest::keyClick(&child<QWidget>("bannerStrip"), Qt::Key_Down);
    EXPECT_EQ(focus(), &list()) << "Goto URL is disabled outside airline mode";
}

TEST_F(KeyboardTest, EnterAndSpaceClickTheFocusedButton)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::mouseClick(&button("byCodeButton"), Qt::LeftButton); // back to by-code mode
        button("byNameButton").setFocus();
        QTest::keyClick(&button("byNameButton"), key);
        EXPECT_FALSE(button("byNameButton").isEnabled()) << "by-name mode";
    }
}

TEST_F(KeyboardTest, EnterAndEscapeElsewhereStartNothing)
{
    QSignalSpy exits(&button("exitButton"), &QPushButton::clicked);
    for (QWidget* widget : {static_cast<QWidget*>(&searchBox()), static_cast<QWidget*>(&list()),
                            static_cast<QWidget*>(&detailLine())}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Escape);
    }
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(button("byCodeButton").isEnabled()) << "still by-code mode";
}

} // namespace
} // namespace skyvarna::fixture
